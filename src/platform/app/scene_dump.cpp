/*
 * Writes the whole world as JSON, and one object's state as a line of name=value words, by
 * appending to a single string through the put_ helpers. dump_scene_json writes the scene's name,
 * clock and preferences, then hands each root to put_object, which calls itself for the children.
 * Components that an object lacks leave out their key instead of giving null, so readers must
 * expect missing keys. Floating-point values in both outputs pass through dump_number and so are
 * rounded alike.
 */
#include "platform/app/scene_dump.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <vector>

#include "platform/audio/audio_player.h"
#include "platform/core/script.h"
#include "platform/core/world.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/particle_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/trail_renderer.h"
#include "platform/store/prefs_store.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_raw_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"

namespace kilat {
namespace {

// Quotes the text and escapes what JSON forbids inside a string: the quote, the backslash and
// bytes below 0x20. Other bytes go out unchanged, so UTF-8 text stays UTF-8.
void put_string(std::string& out, std::string_view text) {
  out += '"';
  for (const char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char code[8];
          std::snprintf(code, sizeof code, "\\u%04x", c);
          out += code;
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

void put_number(std::string& out, double value) {
  out += dump_number(value);
}

void put_bool(std::string& out, bool value) {
  out += value ? "true" : "false";
}

void put_numbers(std::string& out, std::initializer_list<double> values) {
  out += '[';
  bool first = true;
  for (const double v : values) {
    if (!first) out += ", ";
    first = false;
    put_number(out, v);
  }
  out += ']';
}

void put_field(std::string& out, const FieldValue& value) {
  if (const bool* b = std::get_if<bool>(&value)) {
    put_bool(out, *b);
  } else if (const std::int64_t* i = std::get_if<std::int64_t>(&value)) {
    out += std::to_string(*i);
  } else if (const double* d = std::get_if<double>(&value)) {
    put_number(out, *d);
  } else {
    // std::get throws if the value holds any other type, so a type added to FieldValue needs its
    // own branch above.
    put_string(out, std::get<std::string_view>(value));
  }
}

// "scripts": {"sc_hero": {"darah_hero": 1, ...}, ...}; a second script of one class gets "#2".
void put_scripts(std::string& out, const GameObject& o) {
  std::vector<std::string> names;
  for (const auto& c : o.components()) {
    const auto* script = dynamic_cast<const Script*>(c.get());
    // A script waiting for its removal is skipped here and in state_words, so neither output shows
    // it.
    if (script == nullptr || script->removal_pending()) continue;
    std::string name = type_name_of(typeid(*script));
    if (const auto colons = name.rfind("::"); colons != std::string::npos)
      name.erase(0, colons + 2);
    const auto copies = std::count(names.begin(), names.end(), name);
    // The bare name is stored before any suffix is added, so that copies counts right: the second
    // script of a class finds one and becomes "#2", the third finds two and becomes "#3".
    names.push_back(name);
    if (copies > 0) name += "#" + std::to_string(copies + 1);
    // The size is 1 only just after the first script was added, so that one opens the "scripts"
    // object and later ones put a comma. The closing brace below depends on the same list being
    // non-empty.
    out += names.size() == 1 ? ", \"scripts\": {" : ", ";
    put_string(out, name);
    out += ": {";
    bool first = true;
    for (const FieldEntry& f : script->fields().entries) {
      if (!first) out += ", ";
      first = false;
      put_string(out, f.name);
      out += ": ";
      put_field(out, f.read(*script));
    }
    out += '}';
  }
  if (!names.empty()) out += '}';
}

void put_audio(std::string& out, const GameObject& o) {
  // An object may carry several players, so they form an array in the order get_all returns them;
  // a player without a clip is still listed, with null.
  const auto players = o.get_all<AudioPlayer>();
  if (players.empty()) return;
  out += ", \"audio\": [";
  for (std::size_t i = 0; i < players.size(); ++i) {
    const AudioPlayer& p = *players[i];
    out += i > 0 ? ", {\"clip\": " : "{\"clip\": ";
    if (p.clip) {
      put_string(out, p.clip->name());
    } else {
      out += "null";
    }
    out += ", \"volume\": ";
    put_number(out, p.volume);
    out += ", \"loop\": ";
    put_bool(out, p.loop);
    out += ", \"playing\": ";
    put_bool(out, p.is_playing());
    out += '}';
  }
  out += ']';
}

void put_enabled(std::string& out, std::string_view key, const Component* c) {
  // Lets put_object pass the result of try_get straight in: a missing component writes nothing.
  if (c == nullptr) return;
  out += ", ";
  put_string(out, key);
  out += ": {\"enabled\": ";
  put_bool(out, c->enabled());
  out += '}';
}

// Appends one object and, through recursion, everything below it. Depth sets only the indentation,
// two spaces a level with roots at 1; width and height are passed down solely for the screen
// rectangle of a UiRect.
void put_object(std::string& out, const GameObject& o, int depth, int width, int height) {
  const std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
  out += indent + "{\"name\": ";
  put_string(out, o.name());
  out += ", \"tag\": ";
  put_string(out, o.tag());
  out += ", \"active\": ";
  put_bool(out, o.active_self());
  const Vec3 p = o.position();
  out += ", \"position\": ";
  put_numbers(out, {p.x, p.y, p.z});
  const Vec3 r = o.rotation();
  out += ", \"rotation\": ";
  put_numbers(out, {r.x, r.y, r.z});
  put_scripts(out, o);
  if (const auto* body = o.try_get<RigidBody>()) {
    const Vec2 v = body->velocity();
    out += ", \"body\": {\"velocity\": ";
    put_numbers(out, {v.x, v.y});
    out += '}';
  }
  if (const auto* sprite = o.try_get<SpriteRenderer>()) {
    const Color c = sprite->color;
    out += ", \"sprite\": {\"color\": ";
    put_numbers(out, {c.r, c.g, c.b, c.a});
    out += ", \"enabled\": ";
    put_bool(out, sprite->enabled());
    out += '}';
  }
  put_enabled(out, "particles", o.try_get<ParticleRenderer>());
  put_enabled(out, "trail", o.try_get<TrailRenderer>());
  put_audio(out, o);
  put_enabled(out, "canvas", o.try_get<Canvas>());
  if (const auto* rect = o.try_get<UiRect>()) {
    const Rect s = rect->screen_rect(width, height);
    out += ", \"rect\": ";
    put_numbers(out, {s.x, s.y, s.w, s.h});
  }
  if (const auto* button = o.try_get<UiButton>()) {
    out += ", \"button\": {\"interactable\": ";
    put_bool(out, button->interactable);
    out += '}';
  }
  if (const auto* text = o.try_get<UiText>()) {
    out += ", \"text\": {\"text\": ";
    put_string(out, text->text);
    out += ", \"enabled\": ";
    put_bool(out, text->enabled());
    out += "}";
  }
  if (const auto* image = o.try_get<UiImage>()) {
    out += ", \"image\": {\"enabled\": ";
    put_bool(out, image->enabled());
    out += ", \"fill\": ";
    put_number(out, image->fill_amount());
    out += "}";
  }
  put_enabled(out, "raw_image", o.try_get<UiRawImage>());
  // Unlike the component keys, this one is written for each object, as [] when there are no
  // children. The comma follows every child but the last, since JSON allows none before the
  // closing bracket.
  out += ", \"children\": [";
  if (!o.children().empty()) {
    out += "\n";
    for (std::size_t i = 0; i < o.children().size(); ++i) {
      put_object(out, *o.children()[i], depth + 1, width, height);
      out += i + 1 < o.children().size() ? ",\n" : "\n";
    }
    out += indent;
  }
  out += "]}";
}

void put_prefs(std::string& out, World& world) {
  out += ",\n\"prefs\": {";
  // The store is asked for only when the world has one; without it "prefs" is still written, as an
  // empty object.
  if (world.has_prefs()) {
    bool first = true;
    for (const auto& [key, value] : world.prefs().snapshot()) {
      if (!first) out += ", ";
      first = false;
      put_string(out, key);
      out += ": " + std::to_string(value);
    }
  }
  out += '}';
}

}  // namespace

std::string dump_number(double value) {
  if (!std::isfinite(value)) return "null";  // JSON has no NaN or infinity
  char text[32];
  // Six significant digits hide the noise of a float widened to double: 0.1f prints as 0.1, not
  // 0.100000001. Large values lose digits, so 1234567 prints as 1.23457e+06, which is still a
  // valid JSON number.
  std::snprintf(text, sizeof text, "%.6g", value);
  return text;
}

// Field names stand without their script's class, so two scripts with a field of the same name
// give that word twice. Text fields come out quoted and escaped, as in the JSON, so a line break
// inside one cannot split the line.
std::string state_words(const GameObject& object) {
  const Vec3 p = object.position();
  std::string out = "x=" + dump_number(p.x) + " y=" + dump_number(p.y);
  if (const auto* body = object.try_get<RigidBody>()) {
    const Vec2 v = body->velocity();
    out += " vx=" + dump_number(v.x) + " vy=" + dump_number(v.y);
  }
  for (const auto& c : object.components()) {
    const auto* script = dynamic_cast<const Script*>(c.get());
    if (script == nullptr || script->removal_pending()) continue;
    for (const FieldEntry& f : script->fields().entries) {
      out += ' ';
      out += f.name;
      out += '=';
      put_field(out, f.read(*script));
    }
  }
  return out;
}

// The result has no newline at its end. With no root objects, "objects" is an empty array and the
// text is still valid JSON.
std::string dump_scene_json(World& world, int output_width, int output_height) {
  std::string out = "{\"scene\": ";
  put_string(out, world.scene_name());
  out += ", \"frame\": " + std::to_string(world.time().frame_count);
  out += ", \"time\": ";
  put_number(out, world.time().time);
  out += ", \"time_scale\": ";
  put_number(out, world.time().time_scale);
  put_prefs(out, world);
  out += ",\n\"objects\": [\n";
  const auto roots = world.root_objects();
  for (std::size_t i = 0; i < roots.size(); ++i) {
    put_object(out, *roots[i], 1, output_width, output_height);
    out += i + 1 < roots.size() ? ",\n" : "\n";
  }
  out += "]}";
  return out;
}

}  // namespace kilat
