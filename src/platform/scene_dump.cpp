/*
 * Builds a JSON text of the scene by appending to one string. A header with the scene name, frame
 * and clock values comes first; then each root object is written, recursing depth first into its
 * children. The small writers share that string and return nothing, so the order of calls is the
 * order of the output.
 */
#include "platform/scene_dump.h"

#include <cstdio>

#include "platform/canvas.h"
#include "platform/ui_image.h"
#include "platform/ui_raw_image.h"
#include "platform/ui_text.h"
#include "platform/world.h"

namespace kilat {
namespace {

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
        // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative and
        // pass for a control character. With it, such bytes are copied unchanged.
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
  char text[32];
  // Six significant digits are kept, so 1234567 comes out as 1.23457e+06, a form JSON accepts.
  std::snprintf(text, sizeof text, "%.6g", value);
  out += text;
}

void put_bool(std::string& out, bool value) {
  out += value ? "true" : "false";
}

void put_object(std::string& out, const GameObject& o, int depth) {
  const std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
  out += indent + "{\"name\": ";
  put_string(out, o.name());
  out += ", \"tag\": ";
  put_string(out, o.tag());
  out += ", \"active\": ";
  put_bool(out, o.active_self());
  const Vec3 p = o.position();
  out += ", \"position\": [";
  put_number(out, p.x);
  out += ", ";
  put_number(out, p.y);
  out += ", ";
  put_number(out, p.z);
  out += "]";
  // The component keys from here on appear just on objects that carry the component, so readers
  // must treat them as optional.
  if (const auto* canvas = o.try_get<Canvas>()) {
    out += ", \"canvas\": {\"enabled\": ";
    put_bool(out, canvas->enabled());
    out += "}";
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
  if (const auto* raw = o.try_get<UiRawImage>()) {
    out += ", \"raw_image\": {\"enabled\": ";
    put_bool(out, raw->enabled());
    out += "}";
  }
  out += ", \"children\": [";
  if (!o.children().empty()) {
    out += "\n";
    for (std::size_t i = 0; i < o.children().size(); ++i) {
      put_object(out, *o.children()[i], depth + 1);
      // JSON forbids a trailing comma, so the last child gets a bare line break. Without children
      // the array stays [] on the same line.
      out += i + 1 < o.children().size() ? ",\n" : "\n";
    }
    out += indent;
  }
  out += "]}";
}

}  // namespace

std::string dump_scene_json(World& world) {
  std::string out = "{\"scene\": ";
  put_string(out, world.scene_name());
  out += ", \"frame\": " + std::to_string(world.time().frame_count);
  out += ", \"time\": ";
  put_number(out, world.time().time);
  out += ", \"time_scale\": ";
  put_number(out, world.time().time_scale);
  out += ",\n\"objects\": [\n";
  const auto roots = world.root_objects();
  for (std::size_t i = 0; i < roots.size(); ++i) {
    put_object(out, *roots[i], 1);
    out += i + 1 < roots.size() ? ",\n" : "\n";
  }
  out += "]}";
  return out;
}

}  // namespace kilat
