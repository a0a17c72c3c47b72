/*
 * Stores named settings, each tagged as string, int or double, and groups two such sets with a
 * list of resolutions as a device's defaults. Writes create or retype an entry, while reads check
 * the stored kind and print what was asked for and what came back. Names are matched exactly, in a
 * linear search that keeps the entries in the order of their first write.
 */
#include "HostSettings.h"

#include <cstdio>

namespace vlm::formtest {

namespace {

// Fifteen significant digits keep 0.1 as "0.1" where seventeen would show rounding noise. A whole
// number loses its point, so 2.0 becomes "2".
std::string numberText(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.15g", value);
  return buffer;
}

// One line for every value that the plugin reads, so that a run shows which settings the plugin
// reads with which type
void sayRead(const VlmChar* name, const char* type, const std::string& outcome) {
  std::printf("  setting %s read as %s: %s\n", toUtf8(name).c_str(), type, outcome.c_str());
  std::fflush(stdout);
}

}  // namespace

// A null name is looked up as the empty name. The returned pointer holds only until an entry is
// added, because the vector may then move its elements.
const HostSettings::Value* HostSettings::find(const VlmChar* name) const {
  const WideText wanted = textOf(name);
  for (const Value& value : entries)
    if (value.name == wanted) return &value;
  return nullptr;
}

// Finds or creates the entry. A new one starts as an empty string, and the calling Write method
// then sets the kind and the value. Use the reference before the next call, which may grow the
// vector.
HostSettings::Value& HostSettings::entry(const VlmChar* name) {
  if (const Value* found = find(name)) return const_cast<Value&>(*found);
  entries.push_back(Value{textOf(name), Kind::String, {}, 0, 0});
  return entries.back();
}

HRESULT __stdcall HostSettings::ReadString(const VlmChar* name, BSTR* value) {
  if (value == nullptr) return E_POINTER;
  const Value* found = find(name);
  if (found == nullptr) {
    sayRead(name, "string", "missing");
    return S_FALSE;
  }
  WideText text = found->text;
  // Any kind can be read as a string: the int 5 gives "5" and the double 0.5 gives "0.5". The
  // caller owns the resulting BSTR and frees it with SysFreeString.
  if (found->kind == Kind::Int) text = fromUtf8(std::to_string(found->integer));
  if (found->kind == Kind::Double) text = fromUtf8(numberText(found->number));
  sayRead(name, "string", "\"" + toUtf8(text.c_str()) + "\"");
  *value = SysAllocString(text.c_str());
  return S_OK;
}

HRESULT __stdcall HostSettings::ReadInt(const VlmChar* name, __int32* value) {
  if (value == nullptr) return E_POINTER;
  const Value* found = find(name);
  // Strict about the kind: a double is not rounded and a string is not parsed. On S_FALSE the
  // caller's variable keeps its old value.
  if (found == nullptr || found->kind != Kind::Int) {
    sayRead(name, "int", found == nullptr ? "missing" : "not an int");
    return S_FALSE;
  }
  *value = found->integer;
  sayRead(name, "int", std::to_string(found->integer));
  return S_OK;
}

HRESULT __stdcall HostSettings::ReadDouble(const VlmChar* name, double* value) {
  if (value == nullptr) return E_POINTER;
  const Value* found = find(name);
  // An int is accepted here and widened, so a stored 3 reads as 3.0; a string is refused even when
  // it spells a number.
  if (found == nullptr || found->kind == Kind::String) {
    sayRead(name, "double", found == nullptr ? "missing" : "not a number");
    return S_FALSE;
  }
  *value = found->kind == Kind::Int ? found->integer : found->number;
  sayRead(name, "double", numberText(*value));
  return S_OK;
}

HRESULT __stdcall HostSettings::WriteString(const VlmChar* name, const VlmChar* value) {
  Value& target = entry(name);
  // Only the field of the new kind is written. The fields of the other kinds may keep older
  // values, so `kind` must be consulted before using any of them.
  target.kind = Kind::String;
  target.text = textOf(value);
  return S_OK;
}

HRESULT __stdcall HostSettings::WriteInt(const VlmChar* name, __int32 value) {
  Value& target = entry(name);
  target.kind = Kind::Int;
  target.integer = value;
  return S_OK;
}

HRESULT __stdcall HostSettings::WriteDouble(const VlmChar* name, double value) {
  Value& target = entry(name);
  target.kind = Kind::Double;
  target.number = value;
  return S_OK;
}

void HostSettings::copyFrom(const HostSettings& other) {
  // Merges by name: equal names take over the other set's value and kind, and entries found only
  // in this set remain.
  for (const Value& value : other.entries) {
    switch (value.kind) {
      case Kind::String: WriteString(value.name.c_str(), value.text.c_str()); break;
      case Kind::Int: WriteInt(value.name.c_str(), value.integer); break;
      case Kind::Double: WriteDouble(value.name.c_str(), value.number); break;
    }
  }
}

std::string HostSettings::describe(const std::string& prefix) const {
  std::string out;
  for (const Value& value : entries) {
    out += "  " + prefix + " " + toUtf8(value.name.c_str()) + " = ";
    switch (value.kind) {
      case Kind::String: out += "\"" + toUtf8(value.text.c_str()) + "\" (string)"; break;
      case Kind::Int: out += std::to_string(value.integer) + " (int)"; break;
      case Kind::Double: out += numberText(value.number) + " (double)"; break;
    }
    out += '\n';
  }
  return out;
}

HRESULT __stdcall HostDefaultParameters::GetDeviceParameters(IPluginSettings** settings) {
  return device.handOut(settings);
}

HRESULT __stdcall HostDefaultParameters::GetChannelParameters(IPluginSettings** settings) {
  return channel.handOut(settings);
}

HRESULT __stdcall HostDefaultParameters::AddResolution(unsigned int width, unsigned int height) {
  sizes.emplace_back(width, height);
  return S_OK;
}

std::string HostDefaultParameters::describe() const {
  // The trailing blank in "device " lines the rows up with "channel". Empty sets contribute no
  // text, which is what lets the "(none)" test below work.
  std::string out = device.describe("device ") + channel.describe("channel");
  for (const auto& [width, height] : sizes)
    out += "  resolution " + std::to_string(width) + " x " + std::to_string(height) + "\n";
  if (out.empty()) out = "  (none)\n";
  return out;
}

}  // namespace vlm::formtest
