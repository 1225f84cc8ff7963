#pragma once
// The world: every scene object, the scripts' lifecycle, messages, lookups, scenes, and the one
// function that owns the frame order (World::advance and World::finish_frame).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/frame_counts.h"
#include "platform/core/game_object.h"
#include "platform/core/message.h"
#include "platform/core/random.h"
#include "platform/core/routine.h"
#include "platform/core/template.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/os/log.h"

namespace kilat {

class Script;
class PhysicsWorld;
class TweenSystem;
class AnimationSystem;
class AudioSystem;
class RenderSystem;
class UiSystem;
class AdsService;
class PrefsStore;

/// Whether a message must find a receiver; one that finds none is logged unless marked Optional.
enum class Receiver { Required, Optional };

class World {
 public:
  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  // --- objects ---
  /// A new empty object at the origin (of its parent, when given).
  GameObject& create_object(std::string name, GameObject* parent = nullptr);
  /// A fresh copy of a template at a world position and rotation; its scripts get their
  /// "loaded" step once the whole copy is built and placed.
  Obj create(const Template& from, Vec3 position, Vec3 rotation = {});
  /// Marks an object and its children for destruction at the end of the frame.
  void destroy(Obj object);
  /// Marks a component for removal at the end of the frame.
  void destroy(Component& component);
  /// Objects without a parent, in creation order.
  [[nodiscard]] std::vector<GameObject*> root_objects() const;
  /// Number of live objects (marked ones included until the end of the frame).
  [[nodiscard]] std::size_t object_count() const { return live_objects_; }

  // --- lookups ---
  /// An active object by exact name (the first made, if several); an empty handle naming it if
  /// none.
  [[nodiscard]] Obj find(std::string_view name);
  /// Every active object carrying the tag, in creation order.
  [[nodiscard]] std::vector<Obj> find_all_with_tag(std::string_view tag);
  /// The same into `out`, which is cleared first and keeps its capacity: for asking every frame.
  void find_all_with_tag(std::string_view tag, std::vector<Obj>& out);
  /// Every live script of type T, in creation order.
  template <class T>
  std::vector<T*> find_all_scripts() const {
    std::vector<T*> out;
    for (Script* s : scripts_)
      if (auto* t = dynamic_cast<T*>(s); t != nullptr && !script_gone(s)) out.push_back(t);
    return out;
  }
  /// The main camera's object; an empty handle if the scene has none.
  [[nodiscard]] Obj main_camera();
  /// Set by the camera component that scene setup marks as the main one.
  void set_main_camera(Obj camera) { main_camera_ = camera; }

  // --- messages ---
  /// Runs the operation on every script of the target that receives it; true if any did.
  /// An empty target raises LookupError (caught at the caller's script-call boundary).
  bool send(Obj target, std::string_view message, MsgArg arg = {},
            Receiver need = Receiver::Required);

  // --- the frame ---
  /// One whole frame without drawing: advance, then finish_frame.
  void step(float real_frame_time);
  /// Phases 1 to 6 of a frame: input, physics steps, frame steps, routines, tweens and
  /// animation, visibility. Drawing (phase 7) is the caller's, between this and finish_frame.
  void advance(float real_frame_time);
  /// Phase 8: destroys what was marked, then performs a requested scene load.
  void finish_frame();

  // --- scenes ---
  void register_scene(std::string name, std::function<void(World&)> build);
  [[nodiscard]] bool has_scene(std::string_view name) const;
  /// Every registered scene's name, in alphabetical order.
  [[nodiscard]] std::vector<std::string> scene_names() const;
  /// Loads a scene at the end of this frame: all objects go except the survivors.
  void load_scene(std::string_view name);
  /// Loads a scene at once (start-up and tests).
  void load_scene_now(std::string_view name);
  [[nodiscard]] const std::string& scene_name() const { return scene_name_; }
  /// Called at every scene load, before the old scene goes (the app flushes the store there).
  void set_on_scene_load(std::function<void()> hook) { on_scene_load_ = std::move(hook); }

  /// Defers "loaded" steps while a scene or a template is being built.
  class BuildScope {
   public:
    explicit BuildScope(World& world);
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
    ~BuildScope();

   private:
    World& world_;
  };

  // --- services ---
  Time& time() { return time_; }
  Random& random() { return random_; }
  Input& input() { return input_; }
  RoutineScheduler& routines() { return routines_; }
  FrameCounts& counts() { return counts_; }
  PhysicsWorld& physics() { return *physics_; }
  TweenSystem& tweens() { return *tweens_; }
  AnimationSystem& animation() { return *animation_; }
  AudioSystem& audio() { return *audio_; }
  RenderSystem& render() { return *render_; }
  UiSystem& ui() { return *ui_; }
  AdsService& ads() { return *ads_; }
  /// The preference store; the app or the test gives one. LookupError when there is none.
  PrefsStore& prefs();
  [[nodiscard]] bool has_prefs() const { return prefs_ != nullptr; }
  void set_prefs(PrefsStore* prefs) { prefs_ = prefs; }

  /// Opens a URL through the platform (never a shell); the app installs the opener.
  void open_url(const std::string& url);
  void set_url_opener(std::function<void(const std::string&)> opener) {
    url_opener_ = std::move(opener);
  }
  void quit() { quit_requested_ = true; }
  [[nodiscard]] bool quit_requested() const { return quit_requested_; }

  /// Runs one script call; a failed lookup inside it is logged with context and the game goes on.
  template <class F>
  void guarded(const Component& target, std::string_view what, F&& call) {
    try {
      call();
    } catch (const LookupError& error) {
      log_failure(target, what, error);
    }
  }
  void log_failure(const Component& target, std::string_view what, const LookupError& error);

  // --- used by the engine's own parts ---
  /// What handle.get() answers for a handle of this world or an empty one, inlined for the
  /// lookups that scripts make every frame.
  [[nodiscard]] GameObject* live(const Obj& handle) const {
    return handle.generation_ == 0 ? nullptr : resolve(handle.index_, handle.generation_);
  }
  [[nodiscard]] GameObject* resolve(std::uint32_t index, std::uint32_t generation) const {
    if (index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[index];
    return slot.generation == generation ? slot.object.get() : nullptr;
  }
  [[nodiscard]] const std::string& missing_name(std::uint32_t name_id) const;
  /// Delivers "stops being visible to any camera" to the object's scripts.
  void notify_invisible(GameObject& object);
  /// Delivers a contact event to the object's scripts.
  enum class ContactKind { TriggerBegin, TriggerContinue, TriggerEnd, CollisionBegin };
  void notify_contact(GameObject& object, ContactKind kind, const struct Contact& contact);
  void register_script(Script& script);
  [[nodiscard]] bool script_gone(const Script* script) const;
  /// True for a script whose object is marked for destruction or which is marked itself.
  [[nodiscard]] bool is_gone(const Component& component) const;
  /// Runs the start steps that are due (head of the physics and frame phases).
  void run_pending_starts();
  /// Non-zero while a PoseMemo is open: the age of the world poses it keeps.
  [[nodiscard]] std::uint64_t pose_epoch() const { return pose_memos_ > 0 ? pose_epoch_ : 0; }

 private:
  struct Slot {
    std::unique_ptr<GameObject> object;
    std::uint32_t generation = 1;
  };
  // Lookups by a string_view name without building a std::string each time (scripts look up
  // "hero" every frame).
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const noexcept {
      return std::hash<std::string_view>{}(name);
    }
  };
  using NameIndex =
      std::unordered_map<std::string, std::vector<GameObject*>, NameHash, std::equal_to<>>;
  void physics_phase();
  void frame_phase();
  void mark_destroyed(GameObject& object);
  // Detaches the object's components and those below it; release_retired then takes them out
  // of every list and frees them.
  void retire(GameObject& object);
  void release_retired();
  void sweep_components();
  void perform_scene_load(const std::string& name);
  void index_name(GameObject& object);
  void unindex_name(GameObject& object);
  void index_tag(GameObject& object);
  void unindex_tag(GameObject& object);
  std::uint32_t intern_missing(std::string_view name);
  void flush_loaded();
  bool step_allowed(const Script& script) const;
  friend class GameObject;
  friend class PoseMemo;

  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_slots_;
  std::size_t live_objects_ = 0;
  std::uint64_t next_serial_ = 0;
  std::vector<GameObject*> retired_;  // detached this sweep, freed at its end
  std::vector<std::string_view> swept_;
  std::uint64_t activity_epoch_ = 1;  // bumped whenever an active flag or a parent changes
  int pose_memos_ = 0;                // open PoseMemo scopes
  std::uint64_t pose_epoch_ = 0;      // bumped by each opening and forget()
  std::vector<Script*> scripts_;      // creation order: the walk order of every phase
  // The scripts that have a frame or physics step of their own, in the same order.
  std::vector<Script*> frame_scripts_;
  std::vector<Script*> physics_scripts_;
  std::vector<Script*> pending_starts_;  // scripts whose start is still due
  std::vector<Script*> pending_loaded_;  // "loaded" steps held back by a BuildScope
  int build_depth_ = 0;
  std::vector<Obj> destroy_queue_;  // roots marked by destroy(); their children go with them
  std::vector<Component*> removal_queue_;
  bool scripts_dirty_ = false;
  NameIndex by_name_;
  NameIndex by_tag_;
  std::unordered_map<std::string, std::uint32_t, NameHash, std::equal_to<>> missing_ids_;
  std::vector<std::string> missing_names_;
  std::map<std::string, std::function<void(World&)>, std::less<>> scenes_;
  std::string scene_name_;
  std::string requested_scene_;
  std::function<void()> on_scene_load_;
  std::function<void(const std::string&)> url_opener_;
  bool quit_requested_ = false;
  double physics_accumulator_ = 0;

  Time time_;
  Random random_;
  Input input_;
  RoutineScheduler routines_;
  FrameCounts counts_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<TweenSystem> tweens_;
  std::unique_ptr<AnimationSystem> animation_;
  std::unique_ptr<AudioSystem> audio_;
  std::unique_ptr<RenderSystem> render_;
  std::unique_ptr<UiSystem> ui_;
  std::unique_ptr<AdsService> ads_;
  PrefsStore* prefs_ = nullptr;
  Obj main_camera_;
};

}  // namespace kilat
