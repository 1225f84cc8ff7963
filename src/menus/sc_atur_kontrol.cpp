/*
 * Rebinds keys through a small state machine: `menunggu` is -1 when idle, or the table row that
 * awaits a key. pilih_tombol starts the wait, frame_step ends it with a key or a cancel, and
 * tampilkan then redraws the labels from the bindings and the store.
 */
#include "menus/sc_atur_kontrol.h"

#include "menus/sc_backmenu.h"
#include "platform/input/key_bindings.h"
#include "platform/render/reduce_flashing.h"
#include "platform/store/prefs_store.h"
#include "platform/ui/ui_text.h"

using namespace kilat;

namespace {
std::string row_name(std::size_t i) {
  return "btnKey" + std::to_string(i);
}
}  // namespace

UiText& sc_atur_kontrol::label_of(const std::string& button) const {
  return *find(button)->find_child("label")->get<UiText>();
}

void sc_atur_kontrol::start() {
  tampilkan();
}

void sc_atur_kontrol::frame_step() {
  if (menunggu < 0) {
    // Back leaves the screen only when no row waits; during a wait a back key just ends the wait.
    if (input().back_pressed()) find("btnBack")->get<sc_backmenu>()->func_backtomenu();
    return;
  }
  if (time().frame_count == mulai_menunggu) return;
  for (const int scancode : input().physical_presses()) {
    if (KeyBindings::means_back(scancode)) {
      menunggu = -1;
      break;
    }
    const Key key = KeyBindings::table()[static_cast<std::size_t>(menunggu)].key;
    // A refused key leaves the wait running, and the loop tries the next press of the same frame.
    if (input().bindings().rebind(key, scancode, world().prefs())) {
      menunggu = -1;
      break;
    }
  }
  if (menunggu < 0) tampilkan();
}

void sc_atur_kontrol::pilih_tombol(int i) {
  if (i < 0 || i >= static_cast<int>(KeyBindings::kCount)) return;
  menunggu = i;
  mulai_menunggu = time().frame_count;
  tampilkan();
}

void sc_atur_kontrol::ubah_kedip() {
  world().prefs().set_int(kReduceFlashingKey, reduce_flashing(world().prefs()) ? 0 : 1);
  tampilkan();
}

void sc_atur_kontrol::kembalikan_default() {
  menunggu = -1;
  input().bindings().reset(world().prefs());
  tampilkan();
}

void sc_atur_kontrol::tampilkan() {
  const KeyBindings& keys = input().bindings();
  // Each row is rewritten, not just the chosen one, because one rebind can change two controls.
  for (std::size_t i = 0; i < KeyBindings::kCount; ++i)
    label_of(row_name(i)).text =
        static_cast<int>(i) == menunggu
            ? "press a key"
            : KeyBindings::name_of(keys.scancode_of(KeyBindings::table()[i].key));
  label_of("btnKedip").text = reduce_flashing(world().prefs()) ? "On" : "Off";
}
