#pragma once
// The settings objects of the test host: a set of name/value settings and the default
// parameters of a device (device settings, channel settings, resolutions).
#include <string>
#include <utility>
#include <vector>

#include "ComObject.h"
#include "HostText.h"

namespace vlm::formtest {

class HostSettings : public ComObject<IPluginSettings> {
 public:
  enum class Kind { String, Int, Double };
  struct Value {
    WideText name;
    Kind kind;
    WideText text;
    __int32 integer = 0;
    double number = 0;
  };

  HRESULT __stdcall ReadString(const VlmChar* name, BSTR* value) override;
  HRESULT __stdcall ReadInt(const VlmChar* name, __int32* value) override;
  HRESULT __stdcall ReadDouble(const VlmChar* name, double* value) override;
  HRESULT __stdcall WriteString(const VlmChar* name, const VlmChar* value) override;
  HRESULT __stdcall WriteInt(const VlmChar* name, __int32 value) override;
  HRESULT __stdcall WriteDouble(const VlmChar* name, double value) override;

  const std::vector<Value>& values() const { return entries; }
  // Writes every value of `other` into this set, with its kind
  void copyFrom(const HostSettings& other);
  // One line per setting: "  <prefix> Name = value (kind)"
  std::string describe(const std::string& prefix) const;

 private:
  Value& entry(const VlmChar* name);
  const Value* find(const VlmChar* name) const;

  std::vector<Value> entries;
};

class HostDefaultParameters : public ComObject<IPluginSettingsDefaultParameters> {
 public:
  HRESULT __stdcall GetDeviceParameters(IPluginSettings** settings) override;
  HRESULT __stdcall GetChannelParameters(IPluginSettings** settings) override;
  HRESULT __stdcall AddResolution(unsigned int width, unsigned int height) override;

  const HostSettings& deviceSettings() const { return device; }
  const HostSettings& channelSettings() const { return channel; }
  const std::vector<std::pair<unsigned, unsigned>>& resolutions() const { return sizes; }
  std::string describe() const;
  // The reference check of the two settings objects inside
  bool checkSettingsReferences(const std::string& what) const {
    const bool deviceBalanced = device.checkReferences(what + ", device settings");
    return channel.checkReferences(what + ", channel settings") && deviceBalanced;
  }

 private:
  HostSettings device;
  HostSettings channel;
  std::vector<std::pair<unsigned, unsigned>> sizes;
};

}  // namespace vlm::formtest
