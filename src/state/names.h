/*
 * Fixes, as compile-time string views, the texts by which scripts look up objects, send messages
 * and drive animations. Scripts pass these constants to find, find_child and send, while the
 * receiving classes in src/world spell the same message texts as literals in their KILAT_MESSAGES
 * lists, so both sides must change together. The constants share one type, so the compiler does
 * not notice a tag passed where an object name belongs; the namespaces are the guide. Nothing here
 * holds state, and btn_jutsu alone builds its text at run time.
 */
#pragma once
// The names that scripts and scene content share: scenes, named objects and children, tags,
// messages, animation parameters and states, sorting layers and input axes.
#include <string>
#include <string_view>

namespace scenes {
// The quoted headings inside namespace objects refer to these scene names and tell which scene a
// group of object names belongs to.
inline constexpr std::string_view kMainMenu = "main_menu";
inline constexpr std::string_view kGameLevel = "game_level";
inline constexpr std::string_view kGameOver = "game_over";
inline constexpr std::string_view kShopMenu = "shop_menu";
inline constexpr std::string_view kMissionMenu = "mission_menu";
inline constexpr std::string_view kEquipmentMenu = "equipment_menu";
inline constexpr std::string_view kTestControllers = "test_controllers";
}  // namespace scenes

namespace objects {
// "game_level"
inline constexpr std::string_view kHero = "hero";
// The ground chunks are this object's children, oldest first. append_chunk places the next chunk
// after the last child, and hand_on_souls takes the child after the leaving chunk as its heir, so
// anything else parented here would upset both.
inline constexpr std::string_view kObjLevel = "obj_level";
// The sc_teks_distance script on this object holds the metres run; sc_obj_level reads them there
// to pick the chunk pool and to set how many bats a chunk gets.
inline constexpr std::string_view kTxtDistance = "txtDistance";
inline constexpr std::string_view kTxtSoul = "txtSoul";
// Parent of each boss that sc_teks_distance creates; the boss is still created at the counter's
// position and rotation, not at this object's.
inline constexpr std::string_view kBossCont = "boss_cont";
inline constexpr std::string_view kCanvas = "Canvas";
inline constexpr std::string_view kCanvasDeath = "Canvas_death";
inline constexpr std::string_view kCanvasPause = "Canvas_pause";
inline constexpr std::string_view kCanvasJutsu = "Canvas_jutsu";
inline constexpr std::string_view kImgNoJutsu = "img_nojutsu";
inline constexpr std::string_view kBtnJutsuPrefix = "btn_jutsu";
inline constexpr std::string_view kBartimeIsi = "bartime_isi";
inline constexpr std::string_view kBarLife = "barLife";
inline constexpr std::string_view kBtnJumpKick = "btnJumpKick";
// Same text as kTxtShopStockPotion below. The two belong to different scenes, so a rename in one
// scene must touch only that scene's constant.
inline constexpr std::string_view kTxtStockPotion = "txtStockPotion";
inline constexpr std::string_view kTxtStockBubble = "txtStockBubble";
inline constexpr std::string_view kPotionItem = "potion_item";
inline constexpr std::string_view kImagePotion = "Image_potion";
inline constexpr std::string_view kBubbleItem = "bubble_item";
inline constexpr std::string_view kImageBubble = "Image_bubble";
inline constexpr std::string_view kTxtStockRevive = "txtStockRevive";
inline constexpr std::string_view kLblInfoRevive = "lblInfoRevive";
inline constexpr std::string_view kBtnReviveYes = "btnReviveYes";
inline constexpr std::string_view kTempatBossDarah = "tempat_boss_darah";
inline constexpr std::string_view kFillDarahBoss = "fill_darah_boss";
inline constexpr std::string_view kSlash = "slash";
inline constexpr std::string_view kMoon = "moon";
inline constexpr std::string_view kBatasJatuh = "batas_jatuh";
// Direct children looked up by name.
inline constexpr std::string_view kSkillAttack2 = "skillAttack2";
inline constexpr std::string_view kFireJutsu = "fire_jutsu";
// buat_enemy reads the positions of all three spots before it places anything, so a chunk template
// needs every one of them. Spot 1 gets a bear and a row of bats; the second bear and the other
// bats draw between spots 2 and 3.
inline constexpr std::string_view kEnemySpot1 = "enemy_spot1";
inline constexpr std::string_view kEnemySpot2 = "enemy_spot2";
inline constexpr std::string_view kEnemySpot3 = "enemy_spot3";
inline constexpr std::string_view kTxtNoJutsu = "txtNoJutsu";
// The test scene.
inline constexpr std::string_view kRockman = "rockman";
// "main_menu"
inline constexpr std::string_view kMainCamera = "Main Camera";
inline constexpr std::string_view kSoundCont = "sound_cont";
inline constexpr std::string_view kBtnSfx = "btnSFX";
inline constexpr std::string_view kBtnMusic = "btnMusic";
inline constexpr std::string_view kBgBtnSfx = "bg_btnSFX";
inline constexpr std::string_view kBgBtnMusic = "bg_btnMusic";
inline constexpr std::string_view kBtnGear = "btn_gear";
inline constexpr std::string_view kBtnStartGames = "btnStartGames";
inline constexpr std::string_view kBtnEquipment = "btnEquipment";
inline constexpr std::string_view kBtnRate = "btnRate";
inline constexpr std::string_view kWord1 = "word1";
inline constexpr std::string_view kWord2 = "word2";
inline constexpr std::string_view kTxtFarDistance = "txtFarDistance";
inline constexpr std::string_view kCanvasQuit = "Canvas_quit";
// "shop_menu"
inline constexpr std::string_view kTxtJmlSoul = "txtJmlSoul";
inline constexpr std::string_view kTxtJmlCrystal = "txtJmlCrystal";
inline constexpr std::string_view kTxtStockHeart = "txtStockHeart";
inline constexpr std::string_view kTxtPriceHeart = "txtPriceHeart";
inline constexpr std::string_view kTxtShopStockPotion = "txtStockPotion";
inline constexpr std::string_view kTxtPricePotion = "txtPricePotion";
inline constexpr std::string_view kTxtStockInvisible = "txtStockInvisible";
inline constexpr std::string_view kTxtPriceInvisible = "txtPriceInvisible";
inline constexpr std::string_view kTxtPriceBarter = "txtPriceBarter";
inline constexpr std::string_view kTxtNotEnough = "txtNotEnough";
// From here the names come in pairs, a level text and a price text, for six upgrade lines; the
// stock items above pair a stock text with a price text.
inline constexpr std::string_view kTxtLvlLife = "txtLvlLife";
inline constexpr std::string_view kTxtPriceLife = "txtPriceLife";
inline constexpr std::string_view kTxtLvlShuriken = "txtLvlShuriken";
inline constexpr std::string_view kTxtPriceShuriken = "txtPriceShuriken";
inline constexpr std::string_view kTxtLvlSword = "txtLvlSword";
inline constexpr std::string_view kTxtPriceSword = "txtPriceSword";
inline constexpr std::string_view kTxtLvlKick = "txtLvlKick";
inline constexpr std::string_view kTxtPriceKick = "txtPriceKick";
inline constexpr std::string_view kTxtLvlBlast = "txtLvlBlast";
inline constexpr std::string_view kTxtPriceBlast = "txtPriceBlast";
inline constexpr std::string_view kTxtLvlJutsu = "txtLvlJutsu";
inline constexpr std::string_view kTxtPriceJutsu = "txtPriceJutsu";
// "mission_menu"
inline constexpr std::string_view kTxtCrystal = "txtCrystal";
inline constexpr std::string_view kTxtSouls = "txtSouls";
inline constexpr std::string_view kScrollBar = "scroll_bar";
inline constexpr std::string_view kTxtTargetInfo = "txtTargetInfo";
inline constexpr std::string_view kTxtComplete = "txtComplete";
inline constexpr std::string_view kTxtCrystalReward = "txtCrystalReward";
inline constexpr std::string_view kBtnClaim = "btnClaim";
inline constexpr std::string_view kKilatLayar = "kilat_layar";

/// "btn_jutsu" followed by n (1 to 6).
inline std::string btn_jutsu(int n) {
  // The prefix is copied into a std::string because the joined name needs storage of its own: n =
  // 3 gives "btn_jutsu3". The number is not checked here, so the caller keeps it within 1 to 6.
  return std::string(kBtnJutsuPrefix) + std::to_string(n);
}
}  // namespace objects

namespace tags {
inline constexpr std::string_view kHeroBody = "hero_body";
inline constexpr std::string_view kMixShuriken = "mix_shuriken";
inline constexpr std::string_view kMixSword = "mix_sword";
inline constexpr std::string_view kMixJumpkick = "mix_jumpkick";
inline constexpr std::string_view kJutsuLightning = "jutsu_lightning";
inline constexpr std::string_view kTanah = "tanah";
inline constexpr std::string_view kMixLevel = "mix_level";
inline constexpr std::string_view kEnemy = "enemy";
}  // namespace tags

// Templates that scripts look up by name.
namespace templates {
// The enemies that the level streamer places on every new chunk.
inline constexpr std::string_view kBear = "bear";
// enemy_template compares this and kBear with each template's name by ==, so case and length must
// match exactly; a name absent from preEnemy ends in a LookupError.
inline constexpr std::string_view kBat = "bat";
}  // namespace templates

namespace messages {
// Must equal the literal that sc_level registers in its KILAT_MESSAGES list; a change made only
// here would leave the message without its receiver.
inline constexpr std::string_view kHilangkanLevel = "hilangkan_level";
// A leaving chunk sends this to obj_level before it removes itself, so one chunk is added for each
// one that goes.
inline constexpr std::string_view kTanahTambahan = "tanah_tambahan";
// Its receiver takes a float, the new speed along x, where tanah_tambahan and hilangkan_level take
// nothing; a negative value moves the chunks left.
inline constexpr std::string_view kTambahKecepatanBg = "tambah_kecepatan_bg";
inline constexpr std::string_view kTambahSoul = "tambah_soul";
inline constexpr std::string_view kHeroKena = "hero_kena";
inline constexpr std::string_view kSimpanPlayerpref = "simpan_playerpref";
inline constexpr std::string_view kLoadInfoCanvasDeath = "load_info_canvas_death";
inline constexpr std::string_view kCastJutsuThunder = "cast_jutsu_thunder";
inline constexpr std::string_view kCancelJutsu = "cancel_jutsu";
inline constexpr std::string_view kPanggilJutsu = "panggil_jutsu";
inline constexpr std::string_view kGantiGambarJutsu = "ganti_gambar_jutsu";
inline constexpr std::string_view kUpdateInfoCrystal = "update_info_crystal";
inline constexpr std::string_view kCekNyalaMusicAwal = "cek_nyala_music_awal";
inline constexpr std::string_view kDestroyBanner = "destroy_banner";
inline constexpr std::string_view kDestroyInterstitial = "destroy_interstitial";
inline constexpr std::string_view kNyalakan = "nyalakan";
// Sets stat_allow_boss in sc_teks_distance again. Creating a boss clears that flag, so without
// this message no second boss would come.
inline constexpr std::string_view kIzinkanBoss = "izinkan_boss";
// Completion messages of tweens.
inline constexpr std::string_view kMunculkanButton = "munculkan_button";
inline constexpr std::string_view kSelesaiMunculkanButton = "selesai_munculkan_button";
inline constexpr std::string_view kSuaraPetir = "suara_petir";
}  // namespace messages

namespace anim {
// The hero's controller.
inline constexpr std::string_view kStatLari = "stat_lari";
inline constexpr std::string_view kStatMati = "stat_mati";
inline constexpr std::string_view kStatDead = "stat_dead";
// A state's own name, unlike the parameter "stat_mati" above. kStateMati and kStatMati differ by
// one letter, and swapping them still compiles.
inline constexpr std::string_view kStateMati = "mati";
inline constexpr std::string_view kStatSentuhTanah = "stat_sentuh_tanah";
inline constexpr std::string_view kStatLompatDouble = "stat_lompat_double";
inline constexpr std::string_view kStatLompatJurus = "stat_lompat_jurus";
inline constexpr std::string_view kHeroVelocity = "hero_velocity";
inline constexpr std::string_view kStatKena = "stat_kena";
inline constexpr std::string_view kStatPoseJutsu = "stat_pose_jutsu";
inline constexpr std::string_view kStatJutsu = "stat_jutsu";
inline constexpr std::string_view kStatLightningJutsu = "stat_lightning_jutsu";
// "slash" and the sword slash effect.
inline constexpr std::string_view kStatTembak = "stat_tembak";
// Equal in text to objects::kSlash, but this one names an animation state; the namespaces keep the
// two uses apart.
inline constexpr std::string_view kStateSlash = "slash";
inline constexpr std::string_view kStateSlashSword = "slash_sword";
// The bear.
inline constexpr std::string_view kSerang = "serang";
inline constexpr std::string_view kKena = "kena";
// The test character.
inline constexpr std::string_view kGravitasi = "gravitasi";
}  // namespace anim

namespace layers {
/// The sorting layer that the shuriken's trail draws on.
inline constexpr std::string_view kSortingLevel = "level";
/// Input axis of the test controllers.
inline constexpr std::string_view kHorizontal = "Horizontal";
}  // namespace layers
