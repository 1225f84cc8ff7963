/*
 * Keeps the scene objects in numbered slots and drives scripts, physics and the other systems
 * through a frame. destroy() only marks and queues; sweep_components() frees later, so the raw
 * pointers in the script lists stay usable while a phase walks them. A new script enters through
 * register_script(), gets loaded at once or when the outermost BuildScope closes, and gets start
 * at the head of a later physics step or frame phase, once it is enabled and active. advance() is
 * to be followed by finish_frame(), which sweeps and then performs a requested scene load.
 */
#include "platform/core/world.h"

#include <algorithm>

#include "platform/ads/ads.h"
#include "platform/animation/animation_system.h"
#include "platform/animation/tween_system.h"
#include "platform/audio/audio_system.h"
#include "platform/core/script.h"
#include "platform/physics/contact.h"
#include "platform/physics/physics_world.h"
#include "platform/render/render_system.h"
#include "platform/ui/ui_system.h"

namespace kilat {

// Each system receives a world still under construction: members declared above it in world.h,
// such as the slots and the clock, exist by then, but those declared below it do not.
World::World()
    : physics_(std::make_unique<PhysicsWorld>(*this)),
      tweens_(std::make_unique<TweenSystem>(*this)),
      animation_(std::make_unique<AnimationSystem>(*this)),
      audio_(std::make_unique<AudioSystem>(*this)),
      render_(std::make_unique<RenderSystem>(*this)),
      ui_(std::make_unique<UiSystem>(*this)),
      ads_(std::make_unique<AdsService>(*this)) {}

World::~World() {
  routines_.clear();
  // Queueing the roots is enough, because marking and retiring both walk down to the children.
  for (Slot& slot : slots_)
    if (slot.object && slot.object->parent_ == nullptr) destroy(Obj(*slot.object));
  sweep_components();
  // Systems go after the objects, so that every component can still unregister itself.
}

// ---------------------------------------------------------------- objects

GameObject& World::create_object(std::string name, GameObject* parent) {
  std::uint32_t index = 0;
  // A freed slot is reused before the table grows. Its generation moved on at release, so handles
  // to the former occupant do not match the new object.
  if (!free_slots_.empty()) {
    index = free_slots_.back();
    free_slots_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& slot = slots_[index];
  slot.object.reset(new GameObject(*this, std::move(name)));
  GameObject& object = *slot.object;
  object.index_ = index;
  object.generation_ = slot.generation;
  // Slot numbers are reused, so only the serial tells creation order.
  object.serial_ = ++next_serial_;
  ++live_objects_;
  index_name(object);
  index_tag(object);
  if (parent != nullptr) object.set_parent(parent, false);
  return object;
}

std::vector<GameObject*> World::root_objects() const {
  std::vector<GameObject*> roots;
  for (const Slot& slot : slots_)
    if (slot.object && slot.object->parent_ == nullptr) roots.push_back(slot.object.get());
  // Slot order is not creation order: with serials 1, 2, 3 in slots 0, 1, 2, freeing slot 0 and
  // creating again puts serial 4 in slot 0, yet that object must come last.
  std::sort(roots.begin(), roots.end(),
            [](const GameObject* a, const GameObject* b) { return a->serial_ < b->serial_; });
  return roots;
}

Obj World::create(const Template& from, Vec3 position, Vec3 rotation) {
  // The scope closes after the position and rotation are set, so loaded steps see the placed copy.
  // Inside a scene build they wait for the outer scope instead.
  BuildScope scope(*this);
  GameObject& root = create_object(from.name);
  if (from.build) from.build(root);
  root.set_position(position);
  root.set_rotation(rotation);
  return Obj(root);
}

void World::destroy(Obj object) {
  GameObject* target = object.get();
  // A stale handle or an object already marked, directly or through its parent, is ignored.
  if (target == nullptr || target->destroy_pending_) return;
  mark_destroyed(*target);
  destroy_queue_.emplace_back(*target);
}

void World::destroy(Component& component) {
  if (component.removal_pending_) return;
  // The component stays in its owner's list until the sweep; this flag is what makes is_gone() and
  // send() pass over it meanwhile.
  component.removal_pending_ = true;
  component.owner_->forget_lookups();
  removal_queue_.push_back(&component);
  scripts_dirty_ = true;
}

void World::mark_destroyed(GameObject& object) {
  // The mark goes on the whole subtree so that is_gone() can test the owner alone, without
  // climbing its parents.
  object.destroy_pending_ = true;
  scripts_dirty_ = true;
  for (GameObject* child : object.children_) mark_destroyed(*child);
}

void World::retire(GameObject& object) {
  // Children first, the last one first, so that no component outlives the object above it.
  for (std::size_t i = object.children_.size(); i-- > 0;) retire(*object.children_[i]);
  // Components detach in reverse order too, while the object and its memory are still there;
  // release_retired() frees them.
  for (auto it = object.components_.rbegin(); it != object.components_.rend(); ++it)
    (*it)->on_detach();
  object.retired_ = true;
  retired_.push_back(&object);
}

void World::release_retired() {
  if (retired_.empty()) return;
  // Each list that held retired objects is swept once: hundreds of pickups going in one frame
  // would otherwise each search their siblings and their namesakes.
  auto retired = [](const GameObject* o) { return o->retired_; };
  for (GameObject* o : retired_) {
    GameObject* parent = o->parent_;
    // The flag records that this parent's list is already swept, so 300 retired siblings cost one
    // pass rather than 300. A retired parent is skipped, as its list goes with it.
    if (parent != nullptr && !parent->retired_ && !parent->retired_children_) {
      parent->retired_children_ = true;
      std::erase_if(parent->children_, retired);
    }
  }
  auto sweep_index = [&](NameIndex& index, std::string GameObject::*key) {
    swept_.clear();  // the few names already swept
    for (GameObject* o : retired_) {
      const std::string& name = o->*key;
      if (std::find(swept_.begin(), swept_.end(), name) != swept_.end()) continue;
      // The stored view points into the name of an object that is not freed until the loop further
      // down. Views left over after that are cleared, not read, by the next sweep.
      swept_.push_back(name);
      auto it = index.find(name);
      if (it == index.end()) continue;
      std::erase_if(it->second, retired);
      if (it->second.empty()) index.erase(it);
    }
  };
  sweep_index(by_name_, &GameObject::name_);
  sweep_index(by_tag_, &GameObject::tag_);
  std::vector<GameObject*> going;
  going.swap(retired_);
  for (GameObject* o : going) {
    // retire() pushes children before the object above them, so the parent has not been freed yet
    // when its flag is reset here.
    if (o->parent_ != nullptr) o->parent_->retired_children_ = false;
    Slot& slot = slots_[o->index_];
    // A handle with index 5 and generation 3 stops resolving once the slot holds 4. This happens
    // before the reset, so the handle finds nothing even during the destructor.
    ++slot.generation;
    if (slot.generation == 0) slot.generation = 1;  // 0 means "empty handle"
    free_slots_.push_back(o->index_);
    --live_objects_;
    slot.object.reset();
  }
}

void World::sweep_components() {
  // The lists are filtered before anything is freed, because is_gone() reads both the script and
  // its owner. The dirty flag spares quiet frames these five scans.
  if (scripts_dirty_) {
    auto gone = [this](Script* s) { return is_gone(*s); };
    std::erase_if(scripts_, gone);
    std::erase_if(frame_scripts_, gone);
    std::erase_if(physics_scripts_, gone);
    std::erase_if(pending_starts_, gone);
    std::erase_if(pending_loaded_, gone);
    scripts_dirty_ = false;
  }
  std::vector<Component*> removals;
  removals.swap(removal_queue_);
  for (Component* component : removals) {
    GameObject& owner = *component->owner_;
    // retire() will call on_detach for this component, so handling it here as well would detach it
    // twice.
    if (owner.destroy_pending_) continue;  // goes with its object below
    // Detaching and leaving the script list come first, since the erase below frees the component.
    component->on_detach();
    owner.remove_script(*component);
    owner.forget_lookups();
    std::erase_if(owner.components_, [&](const auto& c) { return c.get() == component; });
  }
  std::vector<Obj> roots;
  roots.swap(destroy_queue_);
  // An object below another marked one goes with it; one already gone with its parent is stale.
  // One destroyed and then moved is queued twice, and goes once.
  for (const Obj& root : roots) {
    GameObject* o = root.get();
    if (o == nullptr || o->retired_) continue;
    // If a child is destroyed and then its parent, both are queued. Retiring the child by itself
    // would detach its components a second time when the parent's turn came.
    bool below_marked = false;
    for (const GameObject* p = o->parent_; p != nullptr && !below_marked; p = p->parent_)
      below_marked = p->destroy_pending_;
    if (!below_marked) retire(*o);
  }
  release_retired();
}

// ---------------------------------------------------------------- lookups

Obj World::find(std::string_view name) {
  if (auto it = by_name_.find(name); it != by_name_.end())
    for (GameObject* o : it->second)
      if (o->active()) return Obj(*o);
  // The empty handle carries an id for the name asked for, which missing_name() turns back into
  // text.
  return Obj::missing(*this, intern_missing(name));
}

std::vector<Obj> World::find_all_with_tag(std::string_view tag) {
  std::vector<Obj> out;
  find_all_with_tag(tag, out);
  return out;
}

void World::find_all_with_tag(std::string_view tag, std::vector<Obj>& out) {
  out.clear();
  if (auto it = by_tag_.find(tag); it != by_tag_.end())
    for (GameObject* o : it->second)
      if (o->active()) out.emplace_back(*o);
}

Obj World::main_camera() {
  if (main_camera_) return main_camera_;
  return Obj::missing(*this, intern_missing("main camera"));
}

const std::string& World::missing_name(std::uint32_t name_id) const {
  static const std::string kUnnamed = "(unset)";
  return name_id < missing_names_.size() ? missing_names_[name_id] : kUnnamed;
}

std::uint32_t World::intern_missing(std::string_view name) {
  // The id is the table size before insertion, hence the index the new name takes: the first
  // missing name gets 0, the next different one 1, and a repeat gets its old id. Names are not
  // removed, so ids stay valid.
  auto [it, added] = missing_ids_.try_emplace(std::string(name),
                                              static_cast<std::uint32_t>(missing_names_.size()));
  if (added) missing_names_.emplace_back(name);
  return it->second;
}

void World::index_name(GameObject& object) {
  by_name_[object.name_].push_back(&object);
}

void World::unindex_name(GameObject& object) {
  // The entry is sought under the object's current name, so a rename has to unindex first, then
  // change the name, then index again. Tags work the same way.
  auto it = by_name_.find(object.name_);
  if (it == by_name_.end()) return;
  std::erase(it->second, &object);
  if (it->second.empty()) by_name_.erase(it);
}

void World::index_tag(GameObject& object) {
  by_tag_[object.tag_].push_back(&object);
}

void World::unindex_tag(GameObject& object) {
  auto it = by_tag_.find(object.tag_);
  if (it == by_tag_.end()) return;
  std::erase(it->second, &object);
  if (it->second.empty()) by_tag_.erase(it);
}

// ---------------------------------------------------------------- scripts and messages

void World::register_script(Script& script) {
  scripts_.push_back(&script);
  // The handler bits are read only here, so they must be set before the script is attached; a bit
  // set later does not add it to a step list.
  if ((script.handlers_ & handlers::kFrameStep) != 0) frame_scripts_.push_back(&script);
  if ((script.handlers_ & handlers::kPhysicsStep) != 0) physics_scripts_.push_back(&script);
  script.owner_->add_script(script);
  pending_starts_.push_back(&script);
  if (build_depth_ > 0) {
    pending_loaded_.push_back(&script);
  } else {
    guarded(script, "loaded", [&] { script.loaded(); });
  }
}

bool World::is_gone(const Component& component) const {
  return component.removal_pending_ || component.owner_->destroy_pending_;
}

// Takes a pointer because world.h only forward-declares Script and cannot convert it to a
// Component there.
bool World::script_gone(const Script* script) const {
  return is_gone(*script);
}

bool World::step_allowed(const Script& script) const {
  return !is_gone(script) && script.enabled() && script.owner_->active();
}

World::BuildScope::BuildScope(World& world) : world_(world) {
  ++world_.build_depth_;
}

World::BuildScope::~BuildScope() {
  // The depth is already 0 while the loaded steps run, so a script attached by one of them outside
  // a new scope is loaded at once.
  if (--world_.build_depth_ == 0) world_.flush_loaded();
}

void World::flush_loaded() {
  while (!pending_loaded_.empty()) {
    std::vector<Script*> batch;
    // The batch is taken out first because a loaded step may create another template, whose own
    // scope fills and flushes pending_loaded_ during this walk.
    batch.swap(pending_loaded_);
    for (Script* s : batch)
      if (!is_gone(*s)) guarded(*s, "loaded", [&] { s->loaded(); });
  }
}

void World::run_pending_starts() {
  if (pending_starts_.empty()) return;
  std::vector<Script*> due;
  // Scripts registered by a start step land in the emptied list and wait for the next call, which
  // may be the next physics step of the same frame.
  due.swap(pending_starts_);
  for (Script* s : due) {
    if (is_gone(*s)) continue;
    if (!s->enabled() || !s->owner_->active()) {
      pending_starts_.push_back(s);  // starts once it is switched on
      continue;
    }
    // Set before the call, so a start that fails on a lookup is not run again.
    s->started_ = true;
    guarded(*s, "start", [&] { s->start(); });
  }
}

bool World::send(Obj target, std::string_view message, MsgArg arg, Receiver need) {
  GameObject& object = *target;
  int receivers = 0;
  // By index: a receiver may add a script to its own object.
  for (std::size_t i = 0; i < object.scripts_.size(); ++i) {
    Script* script = object.scripts_[i];
    // Only the script's own removal mark is tested: a disabled script, or one whose object is
    // marked for destruction, still receives messages.
    if (script->removal_pending_) continue;
    const MessageEntry* entry = script->messages().find(message);
    if (entry == nullptr) continue;
    // Counted before the call, so a receiver that fails on a lookup still counts as one and send()
    // returns true.
    ++receivers;
    if (entry->takes_argument && std::holds_alternative<std::monostate>(arg))
      log_line("message \"" + std::string(message) + "\" to \"" + object.name() +
               "\" carries no argument; 0 is used");
    guarded(*script, message, [&] { entry->invoke(*script, arg); });
  }
  if (receivers == 0 && need == Receiver::Required)
    log_line("message \"" + std::string(message) + "\" has no receiver on \"" + object.name() +
             "\"");
  return receivers > 0;
}

void World::notify_invisible(GameObject& object) {
  for (std::size_t i = 0; i < object.scripts_.size(); ++i) {
    Script* script = object.scripts_[i];
    if (step_allowed(*script))
      guarded(*script, "became_invisible", [&] { script->became_invisible(); });
  }
}

void World::notify_contact(GameObject& object, ContactKind kind, const Contact& contact) {
  static constexpr std::string_view kNames[] = {"trigger_begin", "trigger_continue", "trigger_end",
                                                "collision_begin"};
  // The kind is the bit position: TriggerBegin gives 1, TriggerContinue 2, TriggerEnd 4,
  // CollisionBegin 8. The enum order, kNames and the handler bits therefore have to change
  // together.
  const auto bit = static_cast<std::uint8_t>(1u << static_cast<unsigned>(kind));
  // Straight to the scripts that answer this event; the others are not called at all.
  for (std::size_t i = 0; i < object.scripts_.size(); ++i) {
    Script* script = object.scripts_[i];
    if ((script->handlers_ & bit) == 0 || !step_allowed(*script)) continue;
    ++counts_.contacts_delivered;
    guarded(*script, kNames[static_cast<int>(kind)], [&] {
      switch (kind) {
        case ContactKind::TriggerBegin:
          script->trigger_begin(contact);
          break;
        case ContactKind::TriggerContinue:
          script->trigger_continue(contact);
          break;
        case ContactKind::TriggerEnd:
          script->trigger_end(contact);
          break;
        case ContactKind::CollisionBegin:
          script->collision_begin(contact);
          break;
      }
    });
  }
}

void World::log_failure(const Component& target, std::string_view what, const LookupError& error) {
  // typeid on a reference to a polymorphic object yields the actual script class, so the log names
  // that rather than Component.
  log_line(type_name_of(typeid(target)) + "." + std::string(what) + " on \"" +
           target.owner_->name() + "\": " + error.what());
}

PrefsStore& World::prefs() {
  if (prefs_ == nullptr) throw LookupError("preference store");
  return *prefs_;
}

void World::open_url(const std::string& url) {
  if (url_opener_) {
    url_opener_(url);
  } else {
    log_line("open url: " + url);
  }
}

// ---------------------------------------------------------------- the frame

void World::step(float real_frame_time) {
  advance(real_frame_time);
  finish_frame();
}

void World::advance(float real_frame_time) {
  // Negative time becomes 0 and a stall is cut: with the default limit, a 1 s frame counts as 1/3
  // s, and at time scale 0.5 the scaled time is about 0.167 s.
  const float real = std::clamp(real_frame_time, 0.0f, time_.max_frame_time);
  const float scaled = real * time_.time_scale;
  time_.unscaled_delta_time = real;
  time_.delta_time = scaled;
  time_.time += scaled;
  time_.unscaled_time += real;
  ++time_.frame_count;

  // 1. Input: this frame's key and pointer edges, and the buttons they reach.
  input_.begin_frame();
  ui_->dispatch_pointer();
  // 2. Physics steps.
  physics_accumulator_ += scaled;
  physics_phase();
  // 3. Frame steps.
  time_.delta_time = scaled;
  frame_phase();
  // 4. Timed routines whose wait has ended.
  routines_.resume_due(time_.time);
  // 5. Tweens, then animation controllers; audio and ads run on real time.
  tweens_->advance(scaled);
  animation_->advance(scaled);
  audio_->advance(real);
  ads_->advance(real);
  // 6. Visibility events.
  render_->update_visibility();
}

void World::physics_phase() {
  const double step = time_.physics_step;
  int steps = 0;
  // With a step of 0.02, a 0.05 s frame runs two steps and carries about 0.01 over. The tolerance
  // lets a step run when rounding leaves the sum a hair short.
  while (physics_accumulator_ + 1e-9 >= step) {
    // A 1/3 s frame makes about 16 steps due, but the default limit stops at 8. The scaled clock
    // has already advanced in full, so physics falls behind it.
    if (steps == time_.max_physics_steps) {
      physics_accumulator_ = 0;  // drop the backlog rather than spiral
      break;
    }
    physics_accumulator_ -= step;
    ++steps;
    time_.in_physics_step = true;
    time_.delta_time = time_.physics_step;
    run_pending_starts();
    // The count is fixed and access is by index, because a step may create scripts and so
    // reallocate the list; the new ones join from the next walk.
    const std::size_t count = physics_scripts_.size();
    for (std::size_t i = 0; i < count; ++i) {
      Script* s = physics_scripts_[i];
      // A script switched on by an earlier one in this walk may not have started yet; it waits
      // until run_pending_starts() has reached it.
      if (s->started_ && step_allowed(*s)) guarded(*s, "physics_step", [&] { s->physics_step(); });
    }
    physics_->step(time_.physics_step);
    physics_->deliver_contacts();
    time_.in_physics_step = false;
  }
  // The tolerance above can leave a tiny negative remainder.
  if (physics_accumulator_ < 0) physics_accumulator_ = 0;
}

void World::frame_phase() {
  run_pending_starts();
  const std::size_t count = frame_scripts_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Script* s = frame_scripts_[i];
    if (s->started_ && step_allowed(*s)) guarded(*s, "frame_step", [&] { s->frame_step(); });
  }
}

void World::finish_frame() {
  sweep_components();
  if (!requested_scene_.empty()) {
    std::string name;
    // The request is taken out before loading, so a load_scene() made during the build is kept for
    // the end of the next frame.
    name.swap(requested_scene_);
    perform_scene_load(name);
  }
}

// ---------------------------------------------------------------- scenes

void World::register_scene(std::string name, std::function<void(World&)> build) {
  scenes_[std::move(name)] = std::move(build);
}

bool World::has_scene(std::string_view name) const {
  return scenes_.find(name) != scenes_.end();
}

std::vector<std::string> World::scene_names() const {
  std::vector<std::string> names;
  for (const auto& entry : scenes_) names.push_back(entry.first);
  return names;
}

void World::load_scene(std::string_view name) {
  // The last request made in a frame wins.
  requested_scene_ = std::string(name);
}

void World::load_scene_now(std::string_view name) {
  // This sweeps immediately, so it must not be called from a script step, where a phase may still
  // be walking the objects being freed.
  perform_scene_load(std::string(name));
}

void World::perform_scene_load(const std::string& name) {
  auto it = scenes_.find(name);
  // An unknown name leaves the current scene untouched: the check comes before the hook and any
  // destruction.
  if (it == scenes_.end()) {
    log_line("scene \"" + name + "\" does not exist");
    return;
  }
  if (on_scene_load_) on_scene_load_();
  for (Slot& slot : slots_) {
    GameObject* o = slot.object.get();
    // Only a root's survival flag counts; children stay or go with it.
    if (o != nullptr && o->parent_ == nullptr && !o->survives_scene_load_) destroy(Obj(*o));
  }
  // The old objects leave the name and tag indexes before the build runs, so its lookups meet only
  // survivors and new objects.
  sweep_components();
  // A surviving camera stays the main one; a handle to a freed one is reset to empty.
  if (main_camera_.get() == nullptr) main_camera_ = Obj();
  physics_->set_collision_matrix({});  // every layer meets every layer until the scene says
  scene_name_ = name;
  // Loaded steps wait until the whole scene is built and run as this function returns; the start
  // steps stay pending for a later phase.
  BuildScope scope(*this);
  it->second(*this);
}

}  // namespace kilat
