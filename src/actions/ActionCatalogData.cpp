// The table of the host's actions, and the facts about it that the compiler checks.
//
// Each group starts with group(label). Each action starts with action(name), followed by its
// parameters in the host's order: req(...) for a mandatory parameter, opt(...) for an optional
// one, each with its name (without the leading "a"), its type and its one-line comment. A few
// parameters that many actions share stand as named rows (kChannel, kCamera, ...) below.
// Everything else (entries, groups, the name index) is derived from this table at compile time.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "actions/ActionCatalog.h"
#include "actions/ActionCatalogIndex.h"

namespace vlm {
namespace {

// Folds one flat list of rows into three linked arrays: parameters, entries that each view a run
// of the parameters, and groups that each view a run of the entries. Position alone ties the rows
// together: a parameter belongs to the action above it, an action to the group above it. A
// separate index holds the entry positions sorted by name. Each array points into the one before
// it, so their order of definition matters. Static assertions stop the build when the table breaks
// a rule, and three functions at the end hand out read-only views that need no set-up at run time.
struct Type {
  BaseType base;
  std::string_view sdkName;
};

// These constants are values, not C++ types: a row passes Int32 as an ordinary argument. Their
// sdkName stays empty because the base type alone says what the parameter is; everySdkTypeUsed
// relies on that, since an empty name equals none of the listed SDK names.
constexpr Type Int32{BaseType::Int32, {}};
constexpr Type Int64{BaseType::Int64, {}};
constexpr Type Double{BaseType::Double, {}};
constexpr Type Bool{BaseType::Bool, {}};
// Rows may use this type only with req: a static assertion below rejects an optional Guid
// parameter. The same holds for TPlcEventTypeID and TPlcVideoResultDataSet.
constexpr Type Guid{BaseType::Guid, {}};
constexpr Type WideString{BaseType::WideString, {}};
// The name of a parameter does not tell which text type it has. Data is an AnsiString in
// LenelRawData but a WideString in ATMRawData, so choose the type for each action separately.
constexpr Type AnsiString{BaseType::AnsiString, {}};
// From here on the constant carries the SDK's record name while the enumerator drops the prefix,
// so a row written with TQLibDateTime ends up in the catalog as BaseType::DateTime.
constexpr Type TQLibDateTime{BaseType::DateTime, {}};
constexpr Type TPlcMediaChannelID{BaseType::MediaChannelID, {}};
// Equal parameter names may differ here too: Destination is a resource ID in the ImexExport
// actions and a plain WideString path in the backup actions.
constexpr Type TPlcResourceID{BaseType::ResourceID, {}};
constexpr Type TPlcEventTypeID{BaseType::EventTypeID, {}};
constexpr Type TPlcRect{BaseType::Rect, {}};
// VideoResult is the one action that uses this type. Removing that row would leave the base type
// unused and fail everyBaseTypeUsed.
constexpr Type TPlcVideoResultDataSet{BaseType::VideoResultDataSet, {}};

// The further types of the host SDK that parameters use, each under its own name.
#define VLM_SDK_TYPES(X)                                                                        \
  X(ABCapacityWarning) X(ADArea) X(DigitalInputState) X(DigitalOutputState)                     \
  X(ZetraClientVCAType) X(ZetraSceneAlarmReason) X(IODeviceType) X(IPSwitchOps)                 \
  X(LenelAccessResult) X(LenelEventID) X(LenelEventType) X(PPAlarmState) X(PPCableKind)         \
  X(PPSensorKind) X(PlcBacklightMode) X(PlcBackupFormat) X(PlcClientType) X(PlcDatabaseRing)    \
  X(PlcDatabaseStatus) X(PlcDayNightMode) X(PlcExportAbort) X(PlcExportMarker)                  \
  X(PlcExportSuccess) X(PlcFRCNotification) X(PlcImageExportType) X(PlcLpsStatus)               \
  X(PlcMessageCode) X(PlcMessageSource) X(PlcNPRRestriction) X(PlcPelvanxCounterType)           \
  X(PlcPelvanxExceedingDirection) X(PlcPelvanxObjectClass) X(PlcPelvanxObjectStatus)            \
  X(PlcPelvanxProcessSize) X(PlcPOSStatus) X(PlcPluginError) X(PlcPluginState)                  \
  X(PlcPumpStatus) X(PlcResourceChangeKind) X(PlcResourceKind)                                  \
  X(PlcSceneStoreModificationType) X(PlcSkidataControl) X(PlcSkidataMsgCodeEntry)               \
  X(PlcSkidataMsgCodeExit) X(PlcSkidataMsgCodeTransaction) X(PlcTunnelAlarmReason)              \
  X(PlcViewerAlarmPlayMode) X(PlcViewerAlarmQueueSelection) X(PlcViewerAlarmState)              \
  X(PlcViewerPlayMode) X(SMSAccessResult) X(SMSCardReaderError) X(SMSDoorState) X(SMSIOStatus)  \
  X(SMSInterComInformation) X(SMSOperatorStatus) X(SMSRequestType) X(SMSSystemStatus)           \
  X(SafebagStep) X(SystemKey) X(SystemLED) X(TrafficDirection) X(UserLoginFailureCode)          \
  X(VMDCycle) X(VMDGroup) X(VideoInterlaceType) X(VideoSensorKind) X(VideoSignalNorm)           \
  X(VideoSignalType) X(ZoomDirection)

// Turns one list item into a constant and keeps its spelling as text: X(VMDCycle) becomes
// constexpr Type VMDCycle{BaseType::SdkType, "VMDCycle"}. A row that names a type missing from the
// list therefore does not compile.
#define VLM_DEFINE_SDK_TYPE(name) constexpr Type name{BaseType::SdkType, #name};
// No semicolon follows because the macro ends each definition with its own. The list is expanded a
// second time for kSdkTypeNames, so the constants and the names that everySdkTypeUsed checks
// cannot drift apart. A type added to the list needs at least one row that uses it, or the build
// stops.
VLM_SDK_TYPES(VLM_DEFINE_SDK_TYPE)
#undef VLM_DEFINE_SDK_TYPE

#define VLM_SDK_TYPE_NAME(name) std::string_view(#name),
constexpr std::string_view kSdkTypeNames[] = {VLM_SDK_TYPES(VLM_SDK_TYPE_NAME)};
#undef VLM_SDK_TYPE_NAME
#undef VLM_SDK_TYPES

// Tells the three sorts of rows apart in the one flat table. The derived tables look only at this
// tag and at the order of the rows, never at the indentation or line breaks of the table.
enum class RowKind : unsigned char { Group, Action, Parameter };

// One row shape serves groups, actions and parameters, so that the whole table can be a single
// constexpr array. Build rows through group, action, req and opt, which fill in the fields that a
// kind does not use.
struct Row {
  RowKind kind;
  // The label of a group, the name of an action or the name of a parameter, depending on kind. It
  // views a string literal, which lives as long as the program, so the derived tables can copy the
  // view without copying the text.
  std::string_view name;
  // Means something for parameter rows only. Group and action rows hold an empty Type here, which
  // does no harm because the type checks read kParameters, where such rows never arrive.
  Type type;
  // False for group and action rows as well, so test kind before drawing conclusions from it.
  bool optional;
  std::string_view comment;
};

// Opens a group that lasts until the next group row or the end of the table. An action has to
// follow directly; two group rows in a row, or a group at the very end, fail rowsWellFormed.
constexpr Row group(std::string_view label) { return {RowKind::Group, label, {}, false, {}}; }
// Opens an action that owns the unbroken run of parameter rows after it. An action without
// parameters is simply followed by the next action or group, as KillAllEvents is followed by
// KillEvent.
constexpr Row action(std::string_view name) { return {RowKind::Action, name, {}, false, {}}; }
// Makes a mandatory parameter. The result is a plain value, so a shared row such as kChannel can
// stand in the table many times and each use becomes a separate ActionParameter.
constexpr Row req(std::string_view name, Type type, std::string_view comment) {
  return {RowKind::Parameter, name, type, false, comment};
}
// Differs from req in the optional flag alone. An optional parameter may stand before a mandatory
// one, since the host's order counts: ViewerShowAlarmByType has the optional ForeignKey ahead of
// the mandatory PlayMode.
constexpr Row opt(std::string_view name, Type type, std::string_view comment) {
  return {RowKind::Parameter, name, type, true, comment};
}

// Parameters that many actions share.
constexpr Row kChannel = req("Channel", TPlcMediaChannelID, "Channel.");
// Same name, type and comment as kChannel, but the action may leave it out. Where it is used it
// closes the parameter list. An action whose channel needs other words writes its own row, as
// VCSetAudioLevel does with "Audio channel."
constexpr Row kOptChannel = opt("Channel", TPlcMediaChannelID, "Channel.");
// The parameter is still called Channel; only the constant and the comment speak of a linked
// camera. In the Lenel actions that use it, it is the last parameter.
constexpr Row kLinkedCamera = opt("Channel", TPlcMediaChannelID, "Channel of the linked camera.");
// The first parameter of every action in the CameraControl group. It has the type of kChannel but
// another name, so code that looks a parameter up by name must ask for Camera here, not Channel.
constexpr Row kCamera = req("Camera", TPlcMediaChannelID, "PTZ head.");
// For a mandatory time stamp without special meaning. Rows that need more precise words or an
// optional value are written out, such as the start time in SystemStarted or the optional
// TimeStamp of ACSAccessGranted.
constexpr Row kTimeStamp = req("TimeStamp", TQLibDateTime, "Time stamp.");
// Names one running instance of an event, whereas kTypeID names its type: StopEventByID takes this
// row and StopEvent takes kTypeID. The name is not unique to this meaning, because the Lenel
// events have an EventID of type LenelEventID.
constexpr Row kEventID = req("EventID", Int64, "Instance ID of the event.");
// Has to stay mandatory. An optional variant of this row would trip the neverOptional assertion
// for BaseType::EventTypeID.
constexpr Row kTypeID = req("TypeID", TPlcEventTypeID, "Type of the event.");
// Comes first in each action that uses it, including InitializeRemoteExport and SetExportMarker
// outside the two viewer groups. It is an Int64, not a media channel, so it must not be mixed up
// with kChannel, which often follows it.
constexpr Row kViewer = req("Viewer", Int64, "Global number of the viewer.");
// Not for the ViewerShowAlarm actions: their PlayMode has the type PlcViewerAlarmPlayMode, so they
// write the row out under the same parameter name.
constexpr Row kPlayMode = req("PlayMode", PlcViewerPlayMode, "Play mode.");
constexpr Row kUser1 = req("User1", WideString, "First user.");
// Follows kUser1 wherever that row is used. The first user is mandatory and the second may be left
// out, so a reader of these actions has to cope with one user or two.
constexpr Row kUser2 = opt("User2", WideString, "Second user.");
// Starts a trio of host, type and account that is used together, in this order and at the end of
// the parameter list, for example in UserLogin and ViewerConnected. All three are optional, each
// on its own.
constexpr Row kClientHost = opt("ClientHost", WideString, "Host of the client.");
constexpr Row kClientType = opt("ClientType", PlcClientType, "Type of the client.");
constexpr Row kClientAccount = opt("ClientAccount", WideString, "User account of the client.");
// First of five rows that the SystemError, SystemWarning and SystemInfo actions and their Channel
// counterparts share: source, message, Windows error, description and XML info. The Channel
// variants put the channel and an optional sensor type in front.
constexpr Row kSource = req("Source", PlcMessageSource, "Source of the message.");
constexpr Row kMessage = req("Message", PlcMessageCode, "Kind of the message.");
// Optional, so a reader can tell an absent error code from a code of 0.
constexpr Row kWindowsError = opt("WindowsError", Int32, "Optional Windows error code.");
// Its comment speaks of a message, so it suits the system and channel messages only. Other actions
// with a Description write their own row to say what is described, such as the alarm in
// QUILMalarm.
constexpr Row kDescription = opt("Description", WideString, "Optional description of the message.");
// An AnsiString, unlike the WideString description beside it. FRCNotification and NPRRecognition
// use this row too, without the other message rows.
constexpr Row kXMLInfo = opt("XMLInfo", AnsiString, "Optional additional info (usually as XML string).");
// The mandatory form, for the sensor alarms and IASSettingsChanged. ChannelError, ChannelWarning,
// ChannelInfo and the two DevicePlugin actions take the same parameter as optional and spell it
// out.
constexpr Row kSensorType = req("SensorType", VideoSensorKind, "Sensor type.");
// The first parameter of the Lenel actions that have it. kDeviceID or kReaderID comes next where
// the action concerns something attached to the panel.
constexpr Row kPanelID = req("PanelID", Int32, "Panel ID.");
// Also serves SkidataDeviceEvent. The other Skidata actions with a DeviceID have it as optional
// and write their own row, so replacing those rows by this one would change the catalog.
constexpr Row kDeviceID = req("DeviceID", Int32, "Device ID.");
// For the Lenel reader actions. SMSCardReaderNotification has a ReaderID of the same type but with
// its own comment.
constexpr Row kReaderID = req("ReaderID", Int32, "Reader ID.");
// Used by the Lenel Response actions, each time directly before kError. Both values travel
// separately, so the error text is no substitute for testing Success.
constexpr Row kSuccess = req("Success", Bool, "The command was carried out.");
// DevicePluginError also has a parameter named Error, but there it is a mandatory PlcPluginError.
// Do not replace that row by this one.
constexpr Row kError = opt("Error", WideString, "Optional description of the error.");

// clang-format off
constexpr Row kRows[] = {
group("System Actions"),
  action("BlockingFilterActivate"), req("Filter", TPlcResourceID, "Blocking filter."),
  action("BlockingFilterDeactivate"), req("Filter", TPlcResourceID, "Blocking filter."),
  action("CustomAction"), req("Int", Int64, "Int parameter."), req("String", WideString, "String parameter."),
  action("DatabaseRecordingInfoRing"), req("DatabaseRing", PlcDatabaseRing, "Database ring."),
    req("NoVideoRecording", Bool, "Video is not recorded."), req("NoAudioRecording", Bool, "Audio is not recorded."),
    req("NoRecordingAtAll", Bool, "Neither video nor audio is recorded."),
    req("VideoSamplesPerSecond", Double, "Video samples per second."), req("VideoMBPerSecond", Double, "Video MB per second."),
    req("AudioSamplesPerSecond", Double, "Audio samples per second."), req("AudioMBPerSecond", Double, "Audio MB per second."),
    req("WriteWaitTimesPercent", Double, "Write wait times in percent."), req("RingCapacity", Int64, "Capacity of the ring in MB."),
    opt("OldestItem", TQLibDateTime, "Time stamp of the oldest item."), opt("RecordingDepth", Double, "Recording depth in hours."),
    opt("EstimatedRequiredCapacity", Int64, "Estimated required capacity in MB."),
  action("DatabaseRecordingInfoTotal"),
    req("NoVideoRecording", Bool, "Video is not recorded."), req("NoAudioRecording", Bool, "Audio is not recorded."),
    req("NoRecordingAtAll", Bool, "Neither video nor audio is recorded."),
    req("VideoSamplesPerSecond", Double, "Video samples per second."), req("VideoMBPerSecond", Double, "Video MB per second."),
    req("AudioSamplesPerSecond", Double, "Audio samples per second."), req("AudioMBPerSecond", Double, "Audio MB per second."),
    req("WriteWaitTimesPercent", Double, "Write wait times in percent."), req("TotalCapacity", Int64, "Total capacity in MB."),
    opt("FreeCapacity", Int64, "Free capacity in MB."),
  action("DatabaseStarted"), req("Status", PlcDatabaseStatus, "Status of the database."), req("TotalSize", Int64, "Total size of the database in MB."),
  action("EventRecordingChanged"), kEventID, kTypeID,
  action("EventStarted"), kEventID, kTypeID, opt("ForeignKey", Int64, "Optional foreign key used to start the event."),
  action("EventStopped"), kEventID, kTypeID,
  action("FRCNotification"), req("Notification", PlcFRCNotification, "Kind of the notification."),
    opt("Param", Int32, "Optional parameter of the notification."), opt("Description", WideString, "Optional description of the notification."), kXMLInfo,
  action("QUILMalarm"), kChannel, req("AlarmCode", Int32, "Alarm code."), req("Active", Bool, "Alarm is active."),
    opt("Description", WideString, "Optional description of the alarm."),
  action("InfoEvent"), kTypeID, req("Text", WideString, "Info text."), opt("ForeignKey", Int64, "Optional foreign key."),
  action("IPSwitchOperation"), req("Operation", IPSwitchOps, "Operation."), req("Address", WideString, "Address of the IP switch."),
    opt("Port", Int32, "Port of the switch."),
  action("KillAllEvents"),
  action("KillEvent"), kTypeID,
  action("KillEventByID"), kEventID,
  action("LiveCheck"), req("Counter", Int32, "Current counter."), req("Date", TQLibDateTime, "Current server time."),
  action("RedundantPowerFailure"),
  action("RedundantPowerOk"),
  action("SetClock"), req("Date", TQLibDateTime, "New time of the clock."),
  action("SetupChanged"), req("User", WideString, "Name of the user."), req("Host", WideString, "Host from where the change is done."), kTimeStamp,
    req("ResourceKind", PlcResourceKind, "Kind of the changed resource."), req("ResourceID", TPlcResourceID, "Changed resource."),
    req("ChangeKind", PlcResourceChangeKind, "Kind of the change."), opt("Details", WideString, "Details of the change."),
    kClientHost, kClientType, kClientAccount,
  action("SetupUploadProgress"), kUser1, kUser2, req("Host", WideString, "Host from where the upload is done."),
    req("Progress", Int32, "Progress in percent."), kTimeStamp,
  action("SetWatchdog"), req("Timeout", Int32, "Timeout in seconds."),
  action("SMRPViewerCleared"),
  action("SMRPViewerConnected"), req("Server", WideString, "Name of the server."), kChannel,
  action("SMTPMailSend"), req("Subject", WideString, "Mail subject."), req("To", WideString, "Mail recipients."),
    req("Cc", WideString, "Carbon copy recipients."), req("Body", WideString, "Mail body."), kOptChannel,
  action("StartEvent"), kTypeID, opt("ForeignKey", Int64, "Optional foreign key used to start the event."),
  action("StopAllEvents"),
  action("StopEvent"), kTypeID,
  action("StopEventByID"), kEventID,
  action("SystemError"), kSource, kMessage, kWindowsError, kDescription, kXMLInfo,
  action("SystemInfo"), kSource, kMessage, kWindowsError, kDescription, kXMLInfo,
  action("SystemSettingsChanged"), req("SetupChanged", Bool, "Setup has changed."), kUser1, kUser2,
    req("Host", WideString, "Host from where the change is done."), kTimeStamp,
  action("SystemStarted"), req("TimeStamp", TQLibDateTime, "Start time of the system."), opt("Version", WideString, "Version of the server."),
  action("SystemTerminating"), kTimeStamp, opt("Reason", WideString, "Reason of the termination."),
  action("SystemWarning"), kSource, kMessage, kWindowsError, kDescription, kXMLInfo,
  action("TransferBinaryBuffer"), req("Handle", Int64, "Handle of the transfer."), req("Buffer", AnsiString, "Binary buffer (base64 encoded)."),
  action("TransferBinaryChannelBuffer"), kChannel, req("Handle", Int64, "Handle of the transfer."),
    req("Buffer", AnsiString, "Binary buffer (base64 encoded)."),
  action("UserLogin"), kUser1, kUser2, req("Host", WideString, "Host from where the connection is done."), kClientHost, kClientType, kClientAccount,
  action("UserLoginFailed"), kUser1, kUser2, req("Host", WideString, "Host from where the connection is done."),
    req("RejectCode", UserLoginFailureCode, "Reason of the rejection."), kClientHost, kClientType, kClientAccount,
  action("UserLogout"), kUser1, kUser2, req("Host", WideString, "Host from where the connection is done."), kClientHost, kClientType, kClientAccount,

group("Video Actions"),
  action("ActivateExternalProcess"), kChannel, kTimeStamp, req("ExternalSystem", TPlcResourceID, "External system to activate."),
    opt("Int", Int64, "Optional integer parameter."), opt("String", WideString, "Optional string parameter."),
  action("ChangeADParameterSet"), kChannel, req("ParameterSet", TPlcResourceID, "The name of the new AD parameter set."),
  action("ChangeCameraProfile"), kChannel, req("Profile", TPlcResourceID, "The name of the new camera profile."),
  action("ChangeCPAParameterSet"), kChannel, req("ParameterSet", TPlcResourceID, "The name of the new CPA parameter set."),
  action("ChangeZetraParameterSet"), kChannel, req("ParameterSet", TPlcResourceID, "The name of the new Zetra parameter set."),
  action("ChangePelvanxParameterSet"), kChannel, req("ParameterSet", TPlcResourceID, "The name of the new Pelvanx parameter set."),
  action("ChangeVMDParameterSet"), kChannel, req("ParameterSet", TPlcResourceID, "The name of the new VMD parameter set."),
    opt("VMDGroup", VMDGroup, "VMD group."), opt("VMDCycle", VMDCycle, "VMD cycle."),
  action("ChannelError"), kChannel, opt("SensorType", VideoSensorKind, "Sensor type."), kSource, kMessage, kWindowsError, kDescription, kXMLInfo,
  action("ChannelInfo"), kChannel, opt("SensorType", VideoSensorKind, "Sensor type."), kSource, kMessage, kWindowsError, kDescription, kXMLInfo,
  action("ChannelLiveCheck"), kChannel, kTimeStamp,
  action("ChannelWarning"), kChannel, opt("SensorType", VideoSensorKind, "Sensor type."), kSource, kMessage, kWindowsError, kDescription, kXMLInfo,
  action("CPAMeasurement"), kChannel, req("Correlation", Double, "Correlation value."), kTimeStamp,
  action("ZetraAnalyticsLiveCheck"),
  action("ZetraDualSensorAlarm"), kChannel, req("SensorID", Int32, "ID of the dual sensor."), opt("TrackID", Int32, "Internal Track ID."),
    opt("AlarmArea", TPlcRect, "Alarm area."),
  action("ZetraDualSensorAlarmFinished"), kChannel, req("SensorID", Int32, "ID of the dual sensor."),
  action("ZetraSceneAlarm"), kChannel, req("Reason", ZetraSceneAlarmReason, "Reason of the alarm."), opt("AlarmArea", TPlcRect, "Alarm area."),
  action("ZetraSceneAlarmFinished"), kChannel, req("Reason", ZetraSceneAlarmReason, "Reason of the alarm."),
  action("ZetraKPXAlarm"), kChannel, opt("SterileZoneNumber", Int32, "Sterile Zone Number"),
    opt("VirtualFenceNumber", Int32, "Virtual Fence Number."),
    opt("AlarmGroup", Int32, "Used to group different Zones or fences to the same level."),
    opt("TrackID", Int32, "Internal Track ID."), opt("AlarmArea", TPlcRect, "Alarm area."),
  action("ZetraKPXAlarmFinished"), kChannel, opt("SterileZoneNumber", Int32, "Sterile Zone Number"),
    opt("VirtualFenceNumber", Int32, "Virtual Fence Number."),
    opt("AlarmGroup", Int32, "Used to group different Zones or fences to the same level."),
    opt("TrackID", Int32, "Internal Track ID."),
  action("IASSettingsChanged"), kChannel, kSensorType, opt("User", WideString, "Name of the user."),
  action("IPCameraRawCommand"), kChannel, req("URL", WideString, "Complete command URL."), opt("User", WideString, "User name."),
    opt("Password", WideString, "Password."), opt("POST", AnsiString, "POST data."),
  action("IPCamFailoverNotification"), kChannel, req("FailedCamera", WideString, "Address of the failed camera."),
    req("StandbyCamera", WideString, "Address of the standby camera."),
  action("IPCamFailoverRestore"), kChannel, req("RestoredCamera", WideString, "Address of the restored camera."),
  action("MakeCPAReferenceImage"), kChannel,
  action("MediaChannelSetupInfo"), kChannel, req("Name", WideString, "Name of the channel."),
    opt("Description", WideString, "Description of the channel."),
  action("NPRRawData"), kChannel, kTimeStamp, req("PlateNo", WideString, "Recognized plate no."), opt("Country", WideString, "Country code."),
    opt("RawData", AnsiString, "Raw data of the recognition."),
  action("NPRRecognition"), kChannel, kTimeStamp, opt("EventID", Int64, "Instance ID of the event."),
    req("PlateNo", WideString, "Recognized plate no."), opt("Country", WideString, "Country code."),
    opt("Category", WideString, "Category of the plate."), opt("Restriction", PlcNPRRestriction, "Restriction of the plate."),
    opt("PlateType", Int32, "Type of the plate."), opt("PlateColor", WideString, "Color of the plate."),
    opt("PlateArea", TPlcRect, "Area of the plate."), opt("CharHeight", Int32, "Height of the characters in pixels."),
    opt("Reliability", Int32, "Reliability of the recognition in percent."), opt("Duration", Int32, "Duration of the recognition in ms."),
    opt("Direction", TrafficDirection, "Direction of travel."), opt("Speed", Double, "Speed of the vehicle in km/h."),
    opt("Lane", Int32, "Lane."), opt("VehicleClass", WideString, "Class of the vehicle."),
    opt("VehicleColor", WideString, "Color of the vehicle."), opt("VehicleMake", WideString, "Make of the vehicle."),
    opt("ListMatch", Bool, "The plate is on a list."), opt("ListName", WideString, "Name of the list."), kXMLInfo,
  action("PelvanxChannelCounter"), kChannel, req("CounterType", PlcPelvanxCounterType, "Type of the counter."),
    req("CounterValue", Int64, "Value of the counter."), kTimeStamp,
  action("PelvanxChannelCounterThreshold"), kChannel, req("CounterType", PlcPelvanxCounterType, "Type of the counter."),
    req("CounterValue", Int64, "Value of the counter."), req("ExceedingDirection", PlcPelvanxExceedingDirection, "Direction of the exceeding."),
    kTimeStamp,
  action("PelvanxChannelSetCounter"), kChannel, req("CounterType", PlcPelvanxCounterType, "Type of the counter."),
    req("SetValue", Int64, "New value of the counter."),
  action("PelvanxFrameRawData"), kChannel, kTimeStamp, req("ObjectCount", Int32, "Number of objects."),
    opt("ProcessSize", PlcPelvanxProcessSize, "Process size."), opt("Data", AnsiString, "Raw data."),
  action("PelvanxGroupCounter"), req("Group", TPlcResourceID, "Counter group."), req("CounterType", PlcPelvanxCounterType, "Type of the counter."),
    req("CounterValue", Int64, "Value of the counter."), kTimeStamp,
  action("PelvanxGroupCounterThreshold"), req("Group", TPlcResourceID, "Counter group."),
    req("CounterType", PlcPelvanxCounterType, "Type of the counter."), req("CounterValue", Int64, "Value of the counter."),
    req("ExceedingDirection", PlcPelvanxExceedingDirection, "Direction of the exceeding."), kTimeStamp,
  action("PelvanxGroupSetCounter"), req("Group", TPlcResourceID, "Counter group."),
    req("CounterType", PlcPelvanxCounterType, "Type of the counter."), req("SetValue", Int64, "New value of the counter."),
  action("PelvanxObjectRawData"), kChannel, kTimeStamp, req("ObjectID", Int64, "Object ID."),
    req("ObjectClass", PlcPelvanxObjectClass, "Class of the object."), req("ObjectStatus", PlcPelvanxObjectStatus, "Status of the object."),
    opt("ObjectArea", TPlcRect, "Area of the object."), opt("Speed", Double, "Speed of the object."),
    opt("Direction", Double, "Direction of the object in degrees."),
  action("PelvanxTunnelAlarm"), kChannel, req("Reason", PlcTunnelAlarmReason, "Reason of the alarm."), kTimeStamp,
    opt("AlarmArea", TPlcRect, "Alarm area."), opt("ObjectID", Int64, "Object ID."),
  action("SensorAlarmFinished"), kChannel, kSensorType, opt("ADArea", ADArea, "AD alarm area."), opt("VMDGroup", VMDGroup, "VMD group."),
    opt("VMDCycle", VMDCycle, "VMD cycle."),
  action("SensorInhibitAlarmFinished"), kChannel, kSensorType, opt("ADArea", ADArea, "AD alarm area."), opt("VMDGroup", VMDGroup, "VMD group."),
  action("SensorInhibitVideoAlarm"), kChannel, kSensorType, opt("ADArea", ADArea, "AD alarm area."), opt("VMDGroup", VMDGroup, "VMD group."),
    opt("AlarmArea", TPlcRect, "Alarm area."),
  action("SensorVideoAlarm"), kChannel, kSensorType, opt("ADArea", ADArea, "AD alarm area."), opt("VMDGroup", VMDGroup, "VMD group."),
    opt("VMDCycle", VMDCycle, "VMD cycle."), opt("AlarmArea", TPlcRect, "Alarm area."),
  action("SetClientVCA"), kChannel, req("Client", WideString, "Name of the client."),
    req("VCAType", ZetraClientVCAType, "Type of the client VCA."), req("Enabled", Bool, "Client VCA is enabled."),
  action("SetSystemTime"), kChannel, req("TimeStamp", TQLibDateTime, "New system time of the device."),
  action("SetTestPictureMode"), kChannel, req("Enabled", Bool, "Test picture is shown."),
  action("VCASetArmed"), kChannel, req("Armed", Bool, "VCA is armed."),
  action("VCAStatusAnswer"), kChannel, req("Armed", Bool, "VCA is armed."), opt("Description", WideString, "Optional description of the status."),
  action("VCAStatusRequest"), kChannel,
  action("VideoContrastDetected"), kChannel,
  action("VideoContrastFailed"), kChannel,
  action("VideoResult"), kChannel, kTimeStamp, req("ResultData", TPlcVideoResultDataSet, "Result data set."),
  action("VideoSetImageBrightness"), kChannel, req("Brightness", Int32, "Brightness in percent."),
  action("VideoSetImageContrast"), kChannel, req("Contrast", Int32, "Contrast in percent."),
  action("VideoSetImageSaturation"), kChannel, req("Saturation", Int32, "Saturation in percent."),
  action("VideoSourceChanged"), kChannel, req("SignalNorm", VideoSignalNorm, "Signal norm."), req("SignalType", VideoSignalType, "Signal type."),
    req("InterlaceType", VideoInterlaceType, "Interlace type."),
  action("VideoSyncDetected"), kChannel,
  action("VideoSyncFailed"), kChannel,

group("Audio Actions"),
  action("ABCConnect"), req("Address", WideString, "Address of the remote server."),
  action("ABCDisconnect"),
  action("ABCPlayFile"), req("FileID", Int64, "File ID."), req("FileName", WideString, "Name of the file."),
    req("AutoRepeat", Bool, "Repeat file automatically"),
  action("SensorAudioAlarm"), kChannel,

group("CameraControl Actions"),
  action("AutoFocusOff"), kCamera,
  action("AutoFocusOn"), kCamera,
  action("CameraAbsolutePosition"), kCamera, req("Updated", Bool, "Updated."), req("Alpha", Double, "Alpha angle."),
    req("Beta", Double, "Beta angle."), req("Zoom", Double, "Zoom value."), req("Focus", Double, "Focus value."),
  action("CameraApplyProfile"), kCamera, req("Profile", TPlcResourceID, "Profile to apply."),
  action("CameraAreaZoom"), kCamera, req("Area", TPlcRect, "Area to zoom into."),
  action("CameraBacklightCompensationMode"), kCamera, req("Mode", PlcBacklightMode, "Backlight compensation mode."),
  action("CameraClearPrePosText"), kCamera, req("Position", Int32, "Preset position."),
  action("CameraDayNightMode"), kCamera, req("Mode", PlcDayNightMode, "Day/night mode."),
  action("CameraLightOff"), kCamera,
  action("CameraLightOn"), kCamera,
  action("CameraManualIrisOff"), kCamera,
  action("CameraManualIrisOn"), kCamera,
  action("CameraOff"), kCamera,
  action("CameraOn"), kCamera,
  action("CameraPumpOff"), kCamera,
  action("CameraPumpOn"), kCamera,
  action("CameraRAWOutput"), kCamera, req("Output", AnsiString, "Raw output string."),
  action("CameraSelectCharMode"), kCamera, req("Mode", Int32, "Character mode."),
  action("CameraSetPrePosText"), kCamera, req("Position", Int32, "Preset position."), req("Text", WideString, "Text of the preset position."),
  action("CameraSpecFuncUOff"), kCamera,
  action("CameraSpecFuncUOn"), kCamera,
  action("CameraSpecFuncVOff"), kCamera,
  action("CameraSpecFuncVOn"), kCamera,
  action("CameraSpecFuncXOff"), kCamera,
  action("CameraSpecFuncXOn"), kCamera,
  action("CameraSpecFuncYOff"), kCamera,
  action("CameraSpecFuncYOn"), kCamera,
  action("CameraStopAll"), kCamera,
  action("CameraTextOff"), kCamera,
  action("CameraTextOn"), kCamera,
  action("CameraTourStart"), kCamera, req("TourID", Int32, "Tour ID."), opt("TourName", WideString, "Name of the tour."),
  action("CameraTourStop"), kCamera,
  action("CameraVersionOff"), kCamera,
  action("CameraVersionOn"), kCamera,
  action("CameraWashOff"), kCamera,
  action("CameraWashOn"), kCamera,
  action("DefaultPosCallUp"), kCamera,
  action("DefaultPosClear"), kCamera,
  action("DefaultPosSave"), kCamera,
  action("FastSpeedOff"), kCamera,
  action("FastSpeedOn"), kCamera,
  action("FocusFar"), kCamera, req("Speed", Int32, "Focus speed."),
  action("FocusNear"), kCamera, req("Speed", Int32, "Focus speed."),
  action("FocusStop"), kCamera,
  action("IrisClose"), kCamera,
  action("IrisOpen"), kCamera,
  action("IrisStop"), kCamera,
  action("MoveToAbsolutePosition"), kCamera, req("Alpha", Double, "Alpha angle."), req("Beta", Double, "Beta angle."),
    req("Zoom", Double, "Zoom value."),
  action("MoveToAbsolutePositionEx"), kCamera, req("Alpha", Double, "Alpha angle."), req("Beta", Double, "Beta angle."),
    req("Zoom", Double, "Zoom value."), opt("Focus", Double, "Focus value."), opt("Speed", Double, "Speed of the movement."),
  action("MoveToBySpeed"), kCamera, req("PanSpeed", Double, "Pan speed."), req("TiltSpeed", Double, "Tilt speed."),
    req("Zoom", ZoomDirection, "Zoom direction."),
  action("MoveToRelativePosition"), kCamera, req("Alpha", Double, "Relative alpha angle."), req("Beta", Double, "Relative beta angle."),
    req("Zoom", Double, "Relative zoom value."),
  action("MoveToRelativePositionEx"), kCamera, req("Alpha", Double, "Relative alpha angle."), req("Beta", Double, "Relative beta angle."),
    req("Zoom", Double, "Relative zoom value."), opt("Focus", Double, "Relative focus value."), opt("Speed", Double, "Speed of the movement."),
  action("PanAuto"), kCamera, opt("Speed", Int32, "Pan speed."),
  action("PanLeft"), kCamera, req("Speed", Int32, "Pan speed."),
  action("PanRight"), kCamera, req("Speed", Int32, "Pan speed."),
  action("PanStop"), kCamera,
  action("PrePosCallUp"), kCamera, req("Position", Int32, "Preset position."),
  action("PrePosClear"), kCamera, req("Position", Int32, "Preset position."),
  action("PrePosSave"), kCamera, req("Position", Int32, "Preset position."),
  action("SetCameraText"), kCamera, req("Text", WideString, "Camera text."),
  action("TiltDown"), kCamera, req("Speed", Int32, "Tilt speed."),
  action("TiltStop"), kCamera,
  action("TiltUp"), kCamera, req("Speed", Int32, "Tilt speed."),
  action("ZoomIn"), kCamera, req("Speed", Int32, "Zoom speed."),
  action("ZoomOut"), kCamera, req("Speed", Int32, "Zoom speed."),
  action("ZoomStop"), kCamera,

group("DigitalContacts Actions"),
  action("CaseClosed"),
  action("CaseOpened"),
  action("DigitalInput"), req("Contact", TPlcResourceID, "Contact."), req("State", DigitalInputState, "State of the contact."),
  action("NQR71ResetMainboard"),
  action("NQR71Temperature"), req("Temperature", Double, "Temperature in degrees Celsius."),
  action("NQR71WDActivate"),
  action("NQR71WDDeactivate"),
  action("NQR71WDTrigger"),
  action("KeyPressed"), req("Key", SystemKey, "Key."),
  action("KeyReleased"), req("Key", SystemKey, "Key."),
  action("ResetMainboard"),
  action("SetDigitalOutput"), req("Contact", TPlcResourceID, "Contact."), req("State", DigitalOutputState, "New state of the contact."),
  action("SetLED"), req("LED", SystemLED, "LED."), req("State", Bool, "LED is on."),
  action("SetLEDBlink"), req("LED", SystemLED, "LED."), req("LedTimeOnMs", Int32, "Time on in ms."), req("LedTimeOffMs", Int32, "Time off in ms."),
  action("Temperature"), req("Sensor", Int32, "Sensor no."), req("Temperature", Double, "Temperature in degrees Celsius."),
  action("WatchdogActivate"),
  action("WatchdogDeactivate"),
  action("WatchdogTrigger"),

group("Device Actions"),
  action("DeviceFound"), req("DeviceType", IODeviceType, "Type of the device."), req("Name", WideString, "Name of the device."),
    req("Serial", WideString, "Serial no. of the device."),
  action("DeviceNewFirmware"), req("DeviceType", IODeviceType, "Type of the device."), req("Name", WideString, "Name of the device."),
    req("Serial", WideString, "Serial no. of the device."), req("Firmware", WideString, "New firmware."),
  action("DevicePluginError"), kChannel, opt("SensorType", VideoSensorKind, "Sensor type."), req("Error", PlcPluginError, "Kind of the error."),
    opt("Description", WideString, "Optional description of the error."),
  action("DevicePluginState"), kChannel, opt("SensorType", VideoSensorKind, "Sensor type."), req("State", PlcPluginState, "New state of the plugin."),
    opt("Description", WideString, "Optional description of the state."),
  action("DeviceReattached"), req("DeviceType", IODeviceType, "Type of the device."), req("Name", WideString, "Name of the device."),
    req("Serial", WideString, "Serial no. of the device."),
  action("DeviceRemoved"), req("DeviceType", IODeviceType, "Type of the device."), req("Name", WideString, "Name of the device."),
    req("Serial", WideString, "Serial no. of the device."),

group("ATM Actions"),
  action("ACSAccessDenied"), req("ACSName", WideString, "ACS name."), opt("ACSNo", Int32, "ACS no."), opt("Account", Int64, "Account no."),
    opt("BancCode", Int64, "Bank code."), opt("CardNo", WideString, "Card no."), opt("TimeStamp", TQLibDateTime, "Time stamp."),
    opt("Reason", Int32, "Reason."),
  action("ACSAccessGranted"), req("ACSName", WideString, "ACS name."), opt("ACSNo", Int32, "ACS no."), opt("Account", Int64, "Account no."),
    opt("BancCode", Int64, "Bank code."), opt("CardNo", WideString, "Card no."), opt("TimeStamp", TQLibDateTime, "Time stamp."),
  action("ACSRawAnswer"), req("ACSName", WideString, "ACS name."), kTimeStamp, req("Data", WideString, "Answer of the ACS."),
  action("ACSRawData"), req("ACSName", WideString, "ACS name."), kTimeStamp, req("Data", WideString, "Data of the ACS."),
  action("ATMRawAnswer"), req("ATMName", WideString, "ATM name."), kTimeStamp, req("Data", WideString, "Answer of the ATM."),
  action("ATMRawData"), req("ATMName", WideString, "ATM name."), kTimeStamp, req("Data", WideString, "Data of the ATM."),
  action("ATMTransaction"), req("ATMName", WideString, "ATM name."), kTimeStamp, opt("TAN", Int64, "Transaction no."),
    opt("ATMNo", Int32, "ATM no."), opt("Account", Int64, "Account no."), opt("BancCode", Int64, "Bank code."),
    opt("CardNo", WideString, "Card no."), opt("Amount", Double, "Amount."), opt("Currency", WideString, "Currency."), kOptChannel,

group("Backup Actions"),
  action("AbortAllAutoBackups"),
  action("AbortAutoBackup"), req("Schedule", TPlcResourceID, "Backup schedule."),
  action("AutoBackupCapacityMonitoringCapacityWarning"), req("Destination", WideString, "Destination path."),
    req("Warning", ABCapacityWarning, "Warning."), opt("TotalCapacity", Int64, "Total capacity in MB."),
    opt("FreeCapacity", Int64, "Free capacity in MB."), opt("UsedPercent", Double, "Used capacity in percent."), kTimeStamp,
  action("AutoBackupCapacityMonitoringFileAutoDeleted"), req("Destination", WideString, "Destination path."),
    req("FileName", WideString, "Name of the deleted file."), opt("FileSize", Int64, "Size of the deleted file."), kTimeStamp,
  action("AutoBackupCapacityMonitoringOutOfDiskSpace"), req("Destination", WideString, "Destination path."),
    opt("TotalCapacity", Int64, "Total capacity in MB."), opt("FreeCapacity", Int64, "Free capacity in MB."), kTimeStamp,
  action("AutoBackupFileDone"), req("Schedule", TPlcResourceID, "Backup schedule."), req("OperationIndex", Int32, "Index of the operation."),
    req("FileIndex", Int32, "Index of the file."), req("FileName", WideString, "Name of the backup file."),
    req("FileSize", Int64, "Size of the file."), kTimeStamp,
  action("AutoBackupFileProgress"), req("Schedule", TPlcResourceID, "Backup schedule."), req("OperationIndex", Int32, "Index of the operation."),
    req("FileIndex", Int32, "Index of the file."), req("Progress", Int32, "Progress in percent."), kTimeStamp,
  action("AutoBackupFileStarted"), req("Schedule", TPlcResourceID, "Backup schedule."), req("OperationIndex", Int32, "Index of the operation."),
    req("FileIndex", Int32, "Index of the file."), req("FileName", WideString, "Name of the backup file."), kTimeStamp,
  action("AutoBackupOperationDone"), req("Schedule", TPlcResourceID, "Backup schedule."), req("OperationIndex", Int32, "Index of the operation."),
    req("Destination", WideString, "Destination path."), req("Success", Bool, "The operation was successful."), kTimeStamp,
  action("AutoBackupOperationStarted"), req("Schedule", TPlcResourceID, "Backup schedule."),
    req("OperationIndex", Int32, "Index of the operation."), req("Destination", WideString, "Destination path."), kTimeStamp,
  action("AutoBackupScheduleDone"), req("Schedule", TPlcResourceID, "Backup schedule."), req("StartTime", TQLibDateTime, "Start time."),
    req("StopTime", TQLibDateTime, "Stop time."), req("Success", Bool, "The backup was successful."),
  action("AutoBackupScheduleStarted"), req("Schedule", TPlcResourceID, "Backup schedule."), req("StartTime", TQLibDateTime, "Start time."),
  action("BackupEvent"), kEventID, kTypeID, req("Destination", WideString, "Destination path."),
    req("Format", PlcBackupFormat, "Format of the backup."), opt("SecondsBefore", Int32, "Seconds before the event."),
    opt("SecondsAfter", Int32, "Seconds after the event."),
  action("EventBackupDone"), req("JobID", Guid, "Backup job GUID."), kEventID, kTypeID, req("Success", Bool, "The backup was successful."),
    kTimeStamp,
  action("EventBackupFileDone"), req("JobID", Guid, "Backup job GUID."), req("FileName", WideString, "Name of the backup file."),
    req("FileSize", Int64, "Size of the file."), kTimeStamp,
  action("EventBackupFileProgress"), req("JobID", Guid, "Backup job GUID."), req("Progress", Int32, "Progress in percent."), kTimeStamp,
  action("EventBackupFileStarted"), req("JobID", Guid, "Backup job GUID."), req("FileName", WideString, "Name of the backup file."),
    kTimeStamp,
  action("EventBackupStarted"), req("JobID", Guid, "Backup job GUID."), kEventID, kTypeID, req("Destination", WideString, "Destination path."),
    kTimeStamp,
  action("StartAutoBackup"), req("Schedule", TPlcResourceID, "Backup schedule."), opt("Format", PlcBackupFormat, "Format of the backup."),
    opt("Destination", WideString, "Destination path."),

group("CashManagement Actions"),
  action("SafebagClose"), req("WorkingPlace", Int32, "Working place no."), req("SafebagNo", WideString, "Safebag no."),
    req("StartTime", TQLibDateTime, "Start time."), req("StopTime", TQLibDateTime, "Stop time."), req("Step", SafebagStep, "Step."),
    opt("Debit", Double, "Debit."), opt("Total", Double, "Total."), opt("Difference", Double, "Difference."),
    opt("HasDifference", Bool, "The safebag has a difference."), opt("Notes", Double, "Notes."), opt("Coins", Double, "Coins."),
    opt("Cheques", Double, "Cheques."),
  action("SafebagData"), req("WorkingPlace", Int32, "Working place no."), req("SafebagNo", WideString, "Safebag no."), kTimeStamp,
    req("Step", SafebagStep, "Step."), opt("Debit", Double, "Debit."), opt("Total", Double, "Total."),
    opt("Difference", Double, "Difference."), opt("HasDifference", Bool, "The safebag has a difference."),
    opt("Notes", Double, "Notes."), opt("Coins", Double, "Coins."), opt("Cheques", Double, "Cheques."),
    opt("SafebagInfo", WideString, "Safebag info."),
  action("SafebagOpen"), req("WorkingPlace", Int32, "Working place no."), req("SafebagNo", WideString, "Safebag no."),
    req("StartTime", TQLibDateTime, "Start time."), req("Step", SafebagStep, "Step."), opt("SafebagInfo", WideString, "Safebag info."),
  action("SafebagPassingOfRiskData"), req("WorkingPlace", Int32, "Working place no."), req("SafebagNo", WideString, "Safebag no."),
    kTimeStamp, req("Step", SafebagStep, "Step."), opt("TourNo", Int32, "Tour no."), opt("PositionName", WideString, "Position name."),
    opt("UserID1", Int32, "ID of the first user."), opt("UserID2", Int32, "ID of the second user."),
  action("SafebagPassingOfRiskStart"), req("WorkingPlace", Int32, "Working place no."), kTimeStamp, req("Step", SafebagStep, "Step."),
    opt("TourNo", Int32, "Tour no."), opt("UserID1", Int32, "ID of the first user."), opt("UserID2", Int32, "ID of the second user."),
  action("SafebagPassingOfRiskStop"), req("WorkingPlace", Int32, "Working place no."), kTimeStamp, req("Step", SafebagStep, "Step."),
    opt("TourNo", Int32, "Tour no."),

group("Viewer Actions"),
  action("VCAlarmQueueConfirm"), kViewer, req("Selection", PlcViewerAlarmQueueSelection, "Alarm of the queue."),
  action("VCAlarmQueueConfirmByInstance"), kViewer, req("AlarmID", Int64, "Instance ID of the alarm."),
  action("VCAlarmQueueConfirmByType"), kViewer, kTypeID, req("Selection", PlcViewerAlarmQueueSelection, "Alarm of the queue."),
  action("VCAlarmQueueRemove"), kViewer, req("Selection", PlcViewerAlarmQueueSelection, "Alarm of the queue."),
  action("VCAlarmQueueRemoveByInstance"), kViewer, req("AlarmID", Int64, "Instance ID of the alarm."),
  action("VCAlarmQueueRemoveByType"), kViewer, kTypeID, req("Selection", PlcViewerAlarmQueueSelection, "Alarm of the queue."),
  action("VCAlarmQueueSelect"), kViewer, req("Selection", PlcViewerAlarmQueueSelection, "Alarm of the queue."),
  action("VCAlarmQueueSelectByInstance"), kViewer, req("AlarmID", Int64, "Instance ID of the alarm."),
  action("VCAlarmQueueSelectByType"), kViewer, kTypeID, req("Selection", PlcViewerAlarmQueueSelection, "Alarm of the queue."),
  action("VCChangeMapByName"), kViewer, req("MapName", WideString, "Name of the map."),
  action("VCChangeSceneByName"), kViewer, req("SceneName", WideString, "Name of the scene."),
  action("VCClearSceneByName"), kViewer, req("SceneName", WideString, "Name of the scene."),
  action("VCFullMode"), kViewer, req("FullMode", Bool, "Full mode is on."), opt("SensitiveAreaEnabled", Bool, "Sensitive areas are enabled."),
  action("VCSetAudioLevel"), kViewer, req("AudioLevel", Int32, "Audio level in percent."), opt("Channel", TPlcMediaChannelID, "Audio channel."),
  action("VCShowViewerText"), kViewer, req("ShowText", Bool, "The viewer text is shown."),
  action("VCStretchMode"), kViewer, req("StretchMode", Bool, "Stretch mode is on."),
  action("ViewerChangeScene"), kViewer, req("Scene", Int32, "Scene no."),
  action("ViewerClear"), kViewer,
  action("ViewerClearScene"), kViewer,
  action("ViewerClearTextOutput"), kViewer,
  action("ViewerConnect"), kViewer, kChannel, kPlayMode,
  action("ViewerConnectLive"), kViewer, kChannel,
  action("ViewerExportPicture"), kViewer, req("FilePath", WideString, "File name."), kOptChannel,
  action("ViewerJumpByTime"), kViewer, kChannel, kPlayMode, req("TimeInSec", Int32, "Time to jump in seconds."),
  action("ViewerMaximize"), kViewer,
  action("ViewerPlayFromTime"), kViewer, kChannel, kPlayMode, req("Time", TQLibDateTime, "Time to play from."),
  action("ViewerPrintPicture"), kViewer, kOptChannel,
  action("ViewerSelect"), kViewer,
  action("ViewerSetPlayMode"), kViewer, kPlayMode, opt("PlaySpeed", Double, "Play speed."),
  action("ViewerShowAlarmByInstance"), kViewer, req("AlarmID", Int64, "Instance ID of the alarm."),
    req("PlayMode", PlcViewerAlarmPlayMode, "Alarm play mode."),
  action("ViewerShowAlarmByKey"), kViewer, req("ForeignKey", Int64, "Foreign key of the alarm."),
    req("PlayMode", PlcViewerAlarmPlayMode, "Alarm play mode."),
  action("ViewerShowAlarmByType"), kViewer, kTypeID, opt("ForeignKey", Int64, "Optional foreign key of the alarm."),
    req("PlayMode", PlcViewerAlarmPlayMode, "Alarm play mode."),
  action("ViewerSyncAudioAndVideo"), kViewer, req("Enable", Bool, "Audio and video are played in sync."),
    opt("Channel", TPlcMediaChannelID, "Audio channel."),
  action("ViewerTextOutput"), kViewer, req("Text", WideString, "Text to show."),

group("ViewerNotification Actions"),
  action("ImageExportNotification"), kViewer, req("ExportType", PlcImageExportType, "Type of the export."), kChannel,
    req("TimeStamp", TQLibDateTime, "Time of the picture."), opt("FilePath", WideString, "File name."), opt("User", WideString, "Name of the user."),
  action("SceneStoreModification"), kViewer, req("SceneStoreID", Guid, "Scene store GUID."), req("SceneStoreName", WideString, "Scene store name."),
    kTimeStamp, req("ModificationType", PlcSceneStoreModificationType, "Kind of the modification."), opt("User", WideString, "Name of the user."),
  action("VCAlarmQueueNotification"), kViewer, req("Notification", PlcViewerAlarmState, "New state of the alarm."),
    req("AlarmID", Int64, "Instance ID of the alarm."), kTypeID, opt("ForeignKey", Int64, "Optional foreign key of the alarm."),
  action("VCMapChanged"), kViewer, req("MapName", WideString, "Name of the map."),
  action("VCSceneChanged"), kViewer, req("SceneName", WideString, "Name of the scene."),
  action("ViewerCleared"), kViewer, opt("Channel", TPlcMediaChannelID, "Channel shown before."), kClientHost, kClientType, kClientAccount,
  action("ViewerConnected"), kViewer, kChannel, kPlayMode, kClientHost, kClientType, kClientAccount,
  action("ViewerPlayModeChanged"), kViewer, kChannel, kPlayMode, opt("ChannelTime", TQLibDateTime, "Time of the shown picture."),
    kClientHost, kClientType, kClientAccount,
  action("ViewerSelectionChanged"), kViewer, kChannel, kPlayMode, kClientHost, kClientType, kClientAccount,

group("POS Actions"),
  action("BarcodeData"), req("Scanner", WideString, "Name of the scanner."), kTimeStamp, req("Code", WideString, "Barcode."), kOptChannel,
  action("FillingPumpStatus"), req("TerminalName", WideString, "Terminal name."), kTimeStamp, req("PumpNo", Int32, "Pump no."),
    req("Status", PlcPumpStatus, "Status."), opt("Amount", Double, "Amount."), opt("Price", Double, "Price."), opt("Details", WideString, "Details."),
  action("InterfaceRawAnswer"), req("Interface", WideString, "Interface name."), kTimeStamp, req("Data", WideString, "Answer of the interface."),
  action("InterfaceRawData"), req("Interface", WideString, "Interface name."), kTimeStamp, req("Data", WideString, "Data of the interface."),
  action("POSData"), req("TerminalName", WideString, "Terminal name."), kTimeStamp, opt("Cashier", WideString, "Cashier."),
    opt("ReceiptNo", Int64, "Receipt no."), opt("Article", WideString, "Article."), opt("Quantity", Double, "Quantity."),
    opt("Price", Double, "Price."), opt("Amount", Double, "Amount."), opt("Text", WideString, "Text of the line."), kOptChannel,
  action("POSStatus"), req("TerminalName", WideString, "Terminal name."), kTimeStamp, req("Status", PlcPOSStatus, "Status."),
    opt("Details", WideString, "Details."),
  action("TerminalArticleData"), req("TerminalName", WideString, "Terminal name."), kTimeStamp, opt("CashierNo", Int32, "Cashier no."),
    opt("ReceiptNo", Int64, "Receipt no."), opt("ArticleNo", Int64, "Article no."), opt("Article", WideString, "Article."),
    opt("Quantity", Double, "Quantity."), opt("Price", Double, "Price."), opt("Amount", Double, "Amount."),
    opt("Discount", Double, "Discount."), opt("Cancellation", Bool, "The article is cancelled."), opt("Details", WideString, "Details."),
    kOptChannel,
  action("TerminalPaymentData"), req("TerminalName", WideString, "Terminal name."), kTimeStamp, opt("CashierNo", Int32, "Cashier no."),
    opt("ReceiptNo", Int64, "Receipt no."), opt("PaymentType", WideString, "Payment type."), opt("Amount", Double, "Amount."),
    opt("Currency", WideString, "Currency."), opt("CardNo", WideString, "Card no."), opt("Details", WideString, "Details."), kOptChannel,

group("RemoteExport Actions"),
  action("CancelExport"), req("ExportID", Guid, "Export GUID."), req("AbortFlag", PlcExportAbort, "Abort flag."),
  action("ExportFinished"), req("ExportID", Guid, "Export GUID."), req("Success", PlcExportSuccess, "Success of the export."),
    opt("Description", WideString, "Optional description of the result."),
  action("ExportProgress"), req("ExportID", Guid, "Export GUID."), req("Progress", Int32, "Progress in percent."), kTimeStamp,
  action("InitializeRemoteExport"), kViewer, req("Device", Guid, "Device GUID."),
  action("SetExportMarker"), kViewer, req("Marker", PlcExportMarker, "Marker."),
  action("StartRemoteExport"), req("ExportID", Guid, "Export GUID."), kChannel, req("Format", PlcBackupFormat, "Format of the export."),
    req("StartTime", TQLibDateTime, "Start time."), req("EndTime", TQLibDateTime, "End time."), opt("Destination", WideString, "Destination path."),
  action("StartSceneStore"), req("SceneStoreID", Guid, "Scene store GUID."), req("Cause", WideString, "Cause of the scene store."), kChannel,
    req("StartTime", TQLibDateTime, "Start time."), req("EndTime", TQLibDateTime, "End time."),

group("SkiData Actions"),
  action("SkidataControl"), req("Interface", WideString, "Interface name."), req("Control", PlcSkidataControl, "Control command."),
    opt("DeviceID", Int32, "Device ID."),
  action("SkidataDeviceEvent"), req("Interface", WideString, "Interface name."), kDeviceID, req("EventCode", Int32, "Event code."), kTimeStamp,
  action("SkidataEntry"), req("Interface", WideString, "Interface name."), req("MessageCode", PlcSkidataMsgCodeEntry, "Message code."),
    kTimeStamp, opt("CardNo", WideString, "Card no."), opt("DeviceID", Int32, "Device ID."), opt("PlateNo", WideString, "Plate no."),
    kOptChannel,
  action("SkidataExit"), req("Interface", WideString, "Interface name."), req("MessageCode", PlcSkidataMsgCodeExit, "Message code."),
    kTimeStamp, opt("CardNo", WideString, "Card no."), opt("DeviceID", Int32, "Device ID."), opt("PlateNo", WideString, "Plate no."),
    kOptChannel,
  action("SkidataTransaction"), req("Interface", WideString, "Interface name."),
    req("MessageCode", PlcSkidataMsgCodeTransaction, "Message code."), kTimeStamp, opt("CardNo", WideString, "Card no."),
    opt("DeviceID", Int32, "Device ID."), opt("Amount", Double, "Amount."), kOptChannel,

group("LPS Actions"),
  action("LPSPositionData"), req("TagID", Int64, "Tag ID."), req("Status", PlcLpsStatus, "Status of the positioning."), kTimeStamp,
    opt("PosX", Double, "X coordinate."), opt("PosY", Double, "Y coordinate."), opt("PosZ", Double, "Z coordinate."),
    opt("Latitude", Double, "Latitude."), opt("Longitude", Double, "Longitude."), opt("AreaID", Int32, "Area ID."),
    opt("CellID", Int32, "Cell ID."),
  action("LPSQueryPosition"), req("TagID", Int64, "Tag ID."), opt("Data", WideString, "Additional query data."),

group("Logistic Actions"),
  action("VLMSVehicleAccessDenied"), kChannel, kTimeStamp, req("PlateNo", WideString, "Plate no."), opt("Country", WideString, "Country code."),
    opt("Gate", WideString, "Name of the gate."), opt("Reason", WideString, "Reason of the denial."),
  action("VLMSVehicleAccessExpired"), kChannel, kTimeStamp, req("PlateNo", WideString, "Plate no."), opt("Country", WideString, "Country code."),
    opt("Gate", WideString, "Name of the gate."), opt("ValidUntil", TQLibDateTime, "End of the access permission."),
  action("VLMSVehicleAccessGranted"), kChannel, kTimeStamp, req("PlateNo", WideString, "Plate no."), opt("Country", WideString, "Country code."),
    opt("Gate", WideString, "Name of the gate."), opt("ValidUntil", TQLibDateTime, "End of the access permission."),
  action("VLMSVehicleAccessPending"), kChannel, kTimeStamp, req("PlateNo", WideString, "Plate no."), opt("Country", WideString, "Country code."),
    opt("Gate", WideString, "Name of the gate."),
  action("LogBarcodeData"), req("Barcode", WideString, "Barcode."), req("Scanner", WideString, "Name of the scanner."), kTimeStamp,
    opt("AreaID", Int32, "Area ID."), kOptChannel,
  action("LogBarcodeDataLPS"), req("Barcode", WideString, "Barcode."), req("Scanner", WideString, "Name of the scanner."), kTimeStamp,
    req("TagID", Int64, "Tag ID of the scanner."), opt("PosX", Double, "X coordinate."), opt("PosY", Double, "Y coordinate."),
    opt("PosZ", Double, "Z coordinate."), kOptChannel,
  action("LogBarcodeID"), req("BarcodeID", Int64, "Barcode ID."), req("Scanner", WideString, "Name of the scanner."), kTimeStamp, kOptChannel,
  action("LogNPRRecognition"), kChannel, kTimeStamp, req("PlateNo", WideString, "Recognized plate no."), opt("Country", WideString, "Country code."),
    opt("Restriction", PlcNPRRestriction, "Restriction of the plate."), opt("Reliability", Int32, "Reliability of the recognition in percent."),
    opt("Direction", TrafficDirection, "Direction of travel."), opt("Gate", WideString, "Name of the gate."),

group("Lenel Actions"),
  action("LenelAccessEvent"), kPanelID, kDeviceID, opt("SecondaryDeviceID", Int32, "Secondary device ID."),
    req("SerialNo", Int32, "Serial no. of the event."), kTimeStamp, req("Description", WideString, "Description of the event."),
    opt("EventType", LenelEventType, "Type of the event."), opt("EventID", LenelEventID, "ID of the event."),
    opt("AccessResult", LenelAccessResult, "Access result."), opt("BadgeID", Int64, "Badge ID."),
    opt("CardholderName", WideString, "Name of the cardholder."), kLinkedCamera,
  action("LenelAlarmInput"), kPanelID, kDeviceID, req("InputID", Int32, "Input ID."), req("Status", Int32, "Status of the input."),
    opt("Name", WideString, "Name of the input."), kLinkedCamera,
  action("LenelAlarmInputResponse"), kPanelID, kDeviceID, req("InputID", Int32, "Input ID."), kSuccess, kError,
  action("LenelAlarmOutput"), kPanelID, kDeviceID, req("OutputID", Int32, "Output ID."), req("Status", Int32, "Status of the output."),
    opt("Name", WideString, "Name of the output."), kLinkedCamera,
  action("LenelAlarmOutputResponse"), kPanelID, kDeviceID, req("OutputID", Int32, "Output ID."), kSuccess, kError,
  action("LenelAlarmPanel"), kPanelID, req("Status", Int32, "Status of the panel."), opt("Name", WideString, "Name of the panel."), kLinkedCamera,
  action("LenelAlarmPanelResponse"), kPanelID, kSuccess, kError,
  action("LenelFireEvent"), kPanelID, kDeviceID, opt("SecondaryDeviceID", Int32, "Secondary device ID."),
    req("SerialNo", Int32, "Serial no. of the event."), kTimeStamp, req("Description", WideString, "Description of the event."),
    opt("EventType", LenelEventType, "Type of the event."), opt("EventID", LenelEventID, "ID of the event."), kLinkedCamera,
  action("LenelGenericEvent"), kPanelID, kDeviceID, opt("SecondaryDeviceID", Int32, "Secondary device ID."),
    req("SerialNo", Int32, "Serial no. of the event."), kTimeStamp, req("Description", WideString, "Description of the event."),
    opt("EventType", LenelEventType, "Type of the event."), opt("EventID", LenelEventID, "ID of the event."), kLinkedCamera,
  action("LenelIntercomEvent"), kPanelID, kDeviceID, opt("SecondaryDeviceID", Int32, "Secondary device ID."),
    req("SerialNo", Int32, "Serial no. of the event."), kTimeStamp, req("Description", WideString, "Description of the event."),
    opt("EventType", LenelEventType, "Type of the event."), opt("EventID", LenelEventID, "ID of the event."),
    opt("LineNo", Int32, "Intercom line no."), kLinkedCamera,
  action("LenelIntrusionArea"), kPanelID, req("AreaID", Int32, "Area ID."), req("Status", Int32, "Status of the area."),
    opt("Name", WideString, "Name of the area."), kLinkedCamera,
  action("LenelIntrusionAreaResponse"), kPanelID, req("AreaID", Int32, "Area ID."), kSuccess, kError,
  action("LenelIntrusionDoor"), kPanelID, req("DoorID", Int32, "Door ID."), req("Status", Int32, "Status of the door."),
    opt("Name", WideString, "Name of the door."), kLinkedCamera,
  action("LenelIntrusionDoorResponse"), kPanelID, req("DoorID", Int32, "Door ID."), kSuccess, kError,
  action("LenelIntrusionZone"), kPanelID, req("ZoneID", Int32, "Zone ID."), req("Status", Int32, "Status of the zone."),
    opt("Name", WideString, "Name of the zone."), kLinkedCamera,
  action("LenelIntrusionZoneOutput"), kPanelID, req("ZoneID", Int32, "Zone ID."), req("OutputID", Int32, "Output ID."),
    req("Status", Int32, "Status of the output."), opt("Name", WideString, "Name of the output."), kLinkedCamera,
  action("LenelIntrusionZoneOutputResponse"), kPanelID, req("ZoneID", Int32, "Zone ID."), req("OutputID", Int32, "Output ID."), kSuccess, kError,
  action("LenelIntrusionZoneResponse"), kPanelID, req("ZoneID", Int32, "Zone ID."), kSuccess, kError,
  action("LenelOffBoardRelayOutput"), kPanelID, kDeviceID, req("RelayID", Int32, "Relay ID."), req("Status", Int32, "Status of the relay."),
    opt("Name", WideString, "Name of the relay."), kLinkedCamera,
  action("LenelOffBoardRelayOutputResponse"), kPanelID, kDeviceID, req("RelayID", Int32, "Relay ID."), kSuccess, kError,
  action("LenelOnBoardRelayOutput"), kPanelID, kDeviceID, req("RelayID", Int32, "Relay ID."), req("Status", Int32, "Status of the relay."),
    opt("Name", WideString, "Name of the relay."), kLinkedCamera,
  action("LenelOnBoardRelayOutputResponse"), kPanelID, kDeviceID, req("RelayID", Int32, "Relay ID."), kSuccess, kError,
  action("LenelRawData"), req("Data", AnsiString, "Raw data."), kTimeStamp,
  action("LenelReader"), kPanelID, kReaderID, req("Status", Int32, "Status of the reader."), opt("Name", WideString, "Name of the reader."),
    kLinkedCamera,
  action("LenelReaderInput1"), kPanelID, kReaderID, req("Status", Int32, "Status of the input."), opt("Name", WideString, "Name of the input."),
    kLinkedCamera,
  action("LenelReaderInput1Response"), kPanelID, kReaderID, kSuccess, kError,
  action("LenelReaderInput2"), kPanelID, kReaderID, req("Status", Int32, "Status of the input."), opt("Name", WideString, "Name of the input."),
    kLinkedCamera,
  action("LenelReaderInput2Response"), kPanelID, kReaderID, kSuccess, kError,
  action("LenelReaderOutput1"), kPanelID, kReaderID, req("Status", Int32, "Status of the output."),
    opt("Name", WideString, "Name of the output."), kLinkedCamera,
  action("LenelReaderOutput1Response"), kPanelID, kReaderID, kSuccess, kError,
  action("LenelReaderOutput2"), kPanelID, kReaderID, req("Status", Int32, "Status of the output."),
    opt("Name", WideString, "Name of the output."), kLinkedCamera,
  action("LenelReaderOutput2Response"), kPanelID, kReaderID, kSuccess, kError,
  action("LenelReaderResponse"), kPanelID, kReaderID, kSuccess, kError,
  action("LenelRefreshNames"),
  action("LenelSecurityEvent"), kPanelID, kDeviceID, opt("SecondaryDeviceID", Int32, "Secondary device ID."),
    req("SerialNo", Int32, "Serial no. of the event."), kTimeStamp, req("Description", WideString, "Description of the event."),
    opt("EventType", LenelEventType, "Type of the event."), opt("EventID", LenelEventID, "ID of the event."), kLinkedCamera,
  action("LenelVideoEvent"), kChannel, kTimeStamp, req("Description", WideString, "Description of the event."),
    opt("EventType", LenelEventType, "Type of the event."), opt("EventID", LenelEventID, "ID of the event."),
    opt("StartTime", TQLibDateTime, "Start of the video."), opt("EndTime", TQLibDateTime, "End of the video."),

group("Imex Actions"),
  action("ImexCapacityFileAutoDeleted"), req("Destination", WideString, "Destination path."),
    req("FileName", WideString, "Name of the deleted file."), kTimeStamp,
  action("ImexCapacityOutOfDiskSpace"), req("Destination", WideString, "Destination path."),
    opt("TotalCapacity", Int64, "Total capacity in MB."), opt("FreeCapacity", Int64, "Free capacity in MB."), kTimeStamp,
  action("ImexCapacityWarning"), req("Destination", WideString, "Destination path."), req("Warning", ABCapacityWarning, "Warning."),
    opt("UsedPercent", Double, "Used capacity in percent."), kTimeStamp,
  action("ImexExportEventImage"), kEventID, kTypeID, opt("Destination", TPlcResourceID, "Destination."), opt("FilePath", WideString, "File name."),
  action("ImexExportImageFromDB"), kChannel, req("TimeStamp", TQLibDateTime, "Time of the picture."),
    opt("Destination", TPlcResourceID, "Destination."), opt("FilePath", WideString, "File name."),
    opt("ExportType", PlcImageExportType, "Type of the export."),
  action("ImexExportImageFromLiveStream"), kChannel, opt("Destination", TPlcResourceID, "Destination."),
    opt("FilePath", WideString, "File name."), opt("ExportType", PlcImageExportType, "Type of the export."),

group("PP Actions"),
  action("PPDeviceAlarm"), req("InterfaceID", WideString, "Interface ID."), req("DeviceAddress", Int32, "Device address."),
    req("Sensor", PPSensorKind, "Sensor."), opt("Cable", PPCableKind, "Cable."), req("State", PPAlarmState, "State."),
  action("PPDeviceInput"), req("InterfaceID", WideString, "Interface ID."), req("DeviceAddress", Int32, "Device address."),
    req("Input", Int32, "Input no."), req("Active", Bool, "The input is active."),
  action("PPDeviceOffline"), req("InterfaceID", WideString, "Interface ID."), req("DeviceAddress", Int32, "Device address."),
  action("PPDeviceOnline"), req("InterfaceID", WideString, "Interface ID."), req("DeviceAddress", Int32, "Device address."),
  action("PPInterfaceOffline"), req("InterfaceID", WideString, "Interface ID."),
  action("PPInterfaceOnline"), req("InterfaceID", WideString, "Interface ID."),
  action("PPQueryInterface"), req("InterfaceID", WideString, "Interface ID."),
  action("PPSetDeviceOutput"), req("InterfaceID", WideString, "Interface ID."), req("DeviceAddress", Int32, "Device address."),
    req("Output", Int32, "Output no."), req("Active", Bool, "The output is active."),
  action("PPSubcellAlarm"), req("InterfaceID", WideString, "Interface ID."), req("DeviceAddress", Int32, "Device address."),
    req("Cable", PPCableKind, "Cable."), req("Subcell", Int32, "Subcell."), req("State", PPAlarmState, "State."),
  action("PPZoneAlarm"), req("ZoneID", WideString, "Zone ID."), req("InterfaceID", WideString, "Interface ID."),
    req("DeviceAddress", Int32, "Device address."), opt("Cable", PPCableKind, "Cable."), opt("Subcell", Int32, "Subcell."),
    req("State", PPAlarmState, "State."),

group("SMS Actions"),
  action("SMSCardReaderNotification"), req("ReaderID", Int32, "Card reader ID."), req("CardNo", WideString, "Card no."),
    req("RequestType", SMSRequestType, "Type of the request."), req("AccessResult", SMSAccessResult, "Access result."),
    opt("ReaderError", SMSCardReaderError, "Error of the card reader."), kTimeStamp,
  action("SMSDoorEvent"), req("DoorID", Int32, "Door ID."), req("State", SMSDoorState, "State of the door."), kTimeStamp,
  action("SMSIntercomNotification"), req("IntercomID", Int32, "Intercom ID."), req("Information", SMSInterComInformation, "Information."),
    kTimeStamp,
  action("SMSIONotification"), req("ContactID", Int32, "Contact ID."), req("Status", SMSIOStatus, "Status of the contact."), kTimeStamp,
  action("SMSOperatorNotification"), req("Operator", WideString, "Name of the operator."),
    req("Status", SMSOperatorStatus, "Status of the operator."), kTimeStamp,
  action("SMSSystemInformation"), req("Status", SMSSystemStatus, "Status of the system."),
    opt("Description", WideString, "Optional description of the status."), kTimeStamp,
};
// clang-format on

// ---- Derived tables ----

constexpr std::size_t countRows(RowKind kind) {
  // Runs at compile time, because its results are the sizes of the std::array tables and those
  // must be constants.
  std::size_t count = 0;
  // Adds 1 for a row of the wanted kind and 0 for another. The first eight rows hold one group,
  // three actions (BlockingFilterActivate, BlockingFilterDeactivate, CustomAction) and four
  // parameters, so they would give 1, 3 and 4.
  for (const Row& row : kRows) count += row.kind == kind ? 1 : 0;
  return count;
}

// These three sizes come from the rows themselves, so a new row enlarges the derived arrays
// without further edits. Only the group and action totals are also pinned by assertions below.
constexpr std::size_t kGroupCount = countRows(RowKind::Group);
constexpr std::size_t kEntryCount = countRows(RowKind::Action);
// Counts every use of a shared row such as kChannel anew, so this is the number of parameters over
// all actions, not the number of different ones.
constexpr std::size_t kParameterCount = countRows(RowKind::Parameter);

// Packs all parameter rows into one array in table order and drops the group and action rows. The
// parameters of one action thereby lie side by side, and buildEntries can describe them by a start
// and a length instead of a copy.
constexpr auto buildParameters() {
  std::array<ActionParameter, kParameterCount> parameters{};
  // The next free slot. It ends exactly at kParameterCount because the loop applies the same test
  // as countRows. If the two ever differed and the slot ran past the end, the constant evaluation
  // would fail and with it the build.
  std::size_t next = 0;
  // The row's Type is split into base type and SDK name here. The remaining fields are copied as
  // they stand, and the text views still point to the literals of the table.
  for (const Row& row : kRows)
    if (row.kind == RowKind::Parameter)
      parameters[next++] = {row.name, row.type.base, row.type.sdkName, row.optional, row.comment};
  return parameters;
}

// Has to be a named object at namespace scope, defined before kEntries: the entries keep pointers
// into it, and a constexpr pointer may only refer to an object with static storage.
constexpr std::array<ActionParameter, kParameterCount> kParameters = buildParameters();

// Makes one entry for each action row, with a view of its parameters and the number of its group.
// It never searches kParameters; it keeps a running offset that is right because buildParameters
// walked the same rows in the same order.
constexpr auto buildEntries() {
  std::array<ActionEntry, kEntryCount> entries{};
  // The slot of the next action. Entries keep the order of the table, so the actions of a group
  // stay adjacent, which buildGroups depends on.
  std::size_t entry = 0;
  // The number of parameters already given to earlier actions, which is also where the next
  // action's parameters start in kParameters. For CustomAction it is 2, as the two blocking filter
  // actions before it have one parameter each.
  std::size_t parameter = 0;
  // The position of the current group in kGroups: 0 for System Actions, 1 for Video Actions and so
  // on up to 19 for SMS Actions. It has to agree with the numbering in buildGroups, which counts
  // the same group rows.
  std::size_t groupIndex = 0;
  // Keeps the first group row from raising the index. Without it System Actions would get 1, and
  // the last group 20, one past the end of kGroups.
  bool first = true;
  // Uses an index instead of a range loop because an action must look ahead at the rows after it.
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    const Row& row = kRows[i];
    // Parameter rows match neither branch and are passed over. The action above them has already
    // counted them by looking ahead, so i need not jump.
    if (row.kind == RowKind::Group) {
      if (!first) ++groupIndex;
      first = false;
    } else if (row.kind == RowKind::Action) {
      // The length of the run of parameter rows right after this action. The size test in the loop
      // below must come before the access: the last action, SMSSystemInformation, has its three
      // parameters at the very end of the table, and there is no further row to stop the count.
      std::size_t count = 0;
      while (i + 1 + count < std::size(kRows) && kRows[i + 1 + count].kind == RowKind::Parameter) ++count;
      // For CustomAction this gives a view that starts at offset 2 and has length 2: Int and
      // String. An action without parameters gets length 0, and its start is then just the offset
      // where the next action's parameters begin.
      entries[entry++] = {row.name, std::span<const ActionParameter>(kParameters.data() + parameter, count),
                          groupIndex};
      // Moves past this action's parameters, here from 2 to 4 after CustomAction. The offset stays
      // in step only if each parameter row belongs to some action; a parameter straight after a
      // group row would shift all later views, which is why rowsWellFormed forbids it.
      parameter += count;
    }
  }
  return entries;
}

// Needs static storage for the same reason as kParameters, since the groups point into it. The
// position of an entry in this array is also the number stored in the name index, so moving an
// action in the table changes that number.
constexpr std::array<ActionEntry, kEntryCount> kEntries = buildEntries();

// Gives each group its label and a view of its entries. It counts action rows while walking the
// table and closes a group at its last row, when the number of its actions is known.
constexpr auto buildGroups() {
  std::array<ActionGroup, kGroupCount> groups{};
  std::size_t groupIndex = 0;
  // The value of the action count at the moment the current group began, and so the position of
  // its first action in kEntries.
  std::size_t firstEntry = 0;
  // The number of action rows seen so far. This equals the slot that buildEntries gives to the
  // next action, which makes the two functions agree on positions.
  std::size_t entry = 0;
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    // Counted before the end of the group is tested, so that an action without parameters that
    // closes its group is included. LenelRefreshNames and similar rows inside a group need no
    // special care either.
    if (kRows[i].kind == RowKind::Action) ++entry;
    // True on the last row of a group, whichever kind that row is. The test for the end of the
    // table stands first and short-circuits, so kRows[i + 1] is never read past the last row.
    const bool groupEnds = i + 1 == std::size(kRows) || kRows[i + 1].kind == RowKind::Group;
    if (kRows[i].kind == RowKind::Group) {
      groups[groupIndex].label = kRows[i].name;
      // System Actions starts at 0. It holds 41 actions, so the count stands at 41 when the row of
      // Video Actions is reached, and that group starts there.
      firstEntry = entry;
    }
    // A separate test rather than an else branch, because it has to be asked for rows of each
    // kind. With well-formed rows a group row itself never ends its group.
    if (groupEnds) {
      // The length is the difference of the two counts: 41 - 0 for System Actions. Audio Actions,
      // with four actions, gets a view of length 4 that begins right after the last video action.
      groups[groupIndex].entries = std::span<const ActionEntry>(kEntries.data() + firstEntry, entry - firstEntry);
      // Raised when a group closes, not when one opens, so label and entries of a group go to the
      // same slot. After the final row it equals kGroupCount.
      ++groupIndex;
    }
  }
  return groups;
}

// The last link of the chain: groups view entries, and entries view parameters. Following the
// views from a group reaches each of its parameters without any lookup.
constexpr std::array<ActionGroup, kGroupCount> kGroups = buildGroups();

// Entry positions sorted by a name order: the index that FindAction searches.
constexpr auto sortedPositions(auto less) {
  // Sorts positions rather than entries, because kEntries must keep the table order that the group
  // views rely on. Sixteen bits are ample for 353 positions; the limit would be 65536 entries.
  std::array<std::uint16_t, kEntryCount> index{};
  // Starts with the identity 0, 1, 2 and so on. Sorting only permutes these numbers, so the result
  // holds each position exactly once.
  for (std::size_t i = 0; i < kEntryCount; ++i) index[i] = static_cast<std::uint16_t>(i);
  // The order comes from the caller: nameIndexLess for the lookup index, an order without regard
  // to case for the uniqueness check. It must be a strict weak ordering, as std::sort demands.
  // Equal names could land in either order, but the uniqueness assertion rules them out. std::sort
  // can run at compile time since C++20.
  std::sort(index.begin(), index.end(), [&](std::uint16_t a, std::uint16_t b) { return less(kEntries[a].name, kEntries[b].name); });
  return index;
}

// A search that relies on this index being sorted has to compare with the order of nameIndexLess.
// With a different order, for example one that treats case differently, it could miss names that
// are in the table.
constexpr std::array<std::uint16_t, kEntryCount> kNameIndex = sortedPositions(nameIndexLess);

// ---- Facts the compiler checks ----

constexpr bool rowsWellFormed() {
  // The first row must be a group. An action above it would be given group 0 by buildEntries
  // although buildGroups leaves it out of that group's view.
  if (std::size(kRows) == 0 || kRows[0].kind != RowKind::Group) return false;
  // Stops one row before the end since it reads the following row. It also refuses a parameter
  // directly after a group. Together with the first test this means that each parameter row has an
  // action above it in the same group.
  for (std::size_t i = 0; i + 1 < std::size(kRows); ++i)  // no group without actions
    if (kRows[i].kind == RowKind::Group && kRows[i + 1].kind != RowKind::Action) return false;
  // The loop cannot judge the final row because nothing follows it, so a group label left alone at
  // the end of the table is caught here.
  return kRows[std::size(kRows) - 1].kind != RowKind::Group;
}

// Counts the entries for which the predicate holds, at compile time. The assertions below use it
// with a result of 0 for rules that no action may break and with exact totals for facts about the
// whole table.
constexpr std::size_t countEntries(auto predicate) {
  std::size_t count = 0;
  for (const ActionEntry& entry : kEntries) count += predicate(entry) ? 1 : 0;
  return count;
}

// Written out because std::isalnum depends on the locale and cannot be used in a constant
// expression. Underscore, space and umlauts all give false.
constexpr bool isAsciiAlnum(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// The limits are the lengths that occur: SetLED and TiltUp have 6 characters, and
// AutoBackupCapacityMonitoringCapacityWarning has 43. A shorter or longer new name stops the
// build, so the limits and the assertion's message have to change together with it.
constexpr bool validActionName(std::string_view name) {
  if (name.size() < 6 || name.size() > 43) return false;
  // Looks at each character and gives up at the first one that is not an ASCII letter or digit. An
  // empty name never gets this far because the length test has refused it.
  for (char c : name)
    if (!isAsciiAlnum(c)) return false;
  return true;
}

// Three-way comparison: negative, zero or positive, as strcmp does, but with the letters A to Z
// taken as a to z. Zero therefore means equal apart from case.
constexpr int compareIgnoringCase(std::string_view a, std::string_view b) {
  // Maps ASCII capitals only and returns all other characters unchanged, which is enough because
  // validActionName admits no letters beyond ASCII.
  const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
  // The first differing character within the common length decides. SetLED against SetLEDBlink
  // finds no difference in its six characters and goes on to the lengths.
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return lower(a[i]) < lower(b[i]) ? -1 : 1;
  // Reached when one text is the beginning of the other, or both are equal. The shorter one sorts
  // first: SetLED against SetLEDBlink gives -1, and two texts of equal length give 0.
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Sorting first puts equal names next to each other, so comparing neighbours is enough: 352
// comparisons for 353 entries instead of one for each pair.
constexpr bool namesUniqueIgnoringCase() {
  // Sorts an index of its own rather than using kNameIndex. Neighbours are only sure to reveal
  // duplicates if the sort and the comparison follow the same order, so the check must not depend
  // on how nameIndexLess treats case.
  const auto index = sortedPositions([](std::string_view a, std::string_view b) { return compareIgnoringCase(a, b) < 0; });
  // A second action called SetLed would stand beside SetLED here, compare as 0 and fail the check.
  for (std::size_t i = 0; i + 1 < kEntryCount; ++i)
    if (compareIgnoringCase(kEntries[index[i]].name, kEntries[index[i + 1]].name) == 0) return false;
  return true;
}

// True if no parameter of this base type is optional. It would also be true for a type that no
// parameter has, but everyBaseTypeUsed excludes that case.
constexpr bool neverOptional(BaseType base) {
  for (const ActionParameter& parameter : kParameters)
    if (parameter.baseType == base && parameter.optional) return false;
  return true;
}

// Guards against a base type that the table has no example of. It walks the numeric values of the
// enumeration, which works only while they run without gaps from 0 and SdkType is the last one.
constexpr bool everyBaseTypeUsed() {
  // A new enumerator placed after SdkType would not be checked by this loop, so new base types
  // belong before it.
  for (int base = 0; base <= static_cast<int>(BaseType::SdkType); ++base) {
    bool used = false;
    // Keeps the result of earlier parameters, so one match anywhere in the table is enough. The
    // scan goes on to the end without a break, which costs compile time only.
    for (const ActionParameter& parameter : kParameters) used = used || parameter.baseType == static_cast<BaseType>(base);
    if (!used) return false;
  }
  return true;
}

// The counterpart of everyBaseTypeUsed for the listed SDK types, which all share the one base type
// SdkType and can only be told apart by name.
constexpr bool everySdkTypeUsed() {
  for (std::string_view name : kSdkTypeNames) {
    bool used = false;
    // Compares the text of the names. Parameters of the other base types have an empty sdkType and
    // match nothing in the list.
    for (const ActionParameter& parameter : kParameters) used = used || parameter.sdkType == name;
    if (!used) return false;
  }
  return true;
}

// Comes first because the derived tables and all further checks rest on this shape of the rows.
static_assert(rowsWellFormed(), "the table starts with a group and every group holds actions");
// Adding or removing a group means changing this number on purpose. A group row lost in an edit
// would otherwise silently hand its actions to the group above.
static_assert(kGroupCount == 20);
// Catches an action that was lost or doubled while editing the table. It has to be raised by one
// for each new action, and the totals in the assertions below may need the same care.
static_assert(kEntryCount == 353);
// Pins how many actions hasLocalChannel accepts. Changing the channel parameter of an action, or
// the rule in that method, can move this total even if the number of actions stays the same.
static_assert(countEntries([](const ActionEntry& e) { return e.hasLocalChannel(); }) == 177);
// The actions without parameters, such as KillAllEvents, CaseOpened and LenelRefreshNames. If a
// parameter row is put above its action instead of below, it goes to the previous action, and this
// total may reveal it.
static_assert(countEntries([](const ActionEntry& e) { return e.parameters.empty(); }) == 19);
// No action has more than 22 parameters. The next assertion shows that the limit is really
// reached, so together they state the exact maximum.
static_assert(countEntries([](const ActionEntry& e) { return e.parameters.size() > 22; }) == 0);
// NPRRecognition has 22, from Channel to XMLInfo. A 23rd parameter there would break both
// assertions, and any code that sizes something by this maximum should then be looked at.
static_assert(countEntries([](const ActionEntry& e) { return e.parameters.size() == 22; }) >= 1);
// Counts the names that break the rule and expects none.
static_assert(countEntries([](const ActionEntry& e) { return !validActionName(e.name); }) == 0,
              "action names are 6 to 43 ASCII letters and digits");
// Stricter than a lookup that respects case would need: it also rules out two names that differ in
// case alone, which a lookup without regard to case could not tell apart.
static_assert(namesUniqueIgnoringCase(), "action names are unique, also without regard to case");
// For these three types a reader of the catalog need not handle an absent value. An opt row with
// one of them stops the build, so such a change has to be made deliberately here as well.
static_assert(neverOptional(BaseType::Guid) && neverOptional(BaseType::EventTypeID) &&
              neverOptional(BaseType::VideoResultDataSet));
// Together these say that neither the enumeration nor the list of SDK types contains an item that
// no action uses. When the last action with a certain SDK type is removed, the type must leave the
// list too.
static_assert(everyBaseTypeUsed() && everySdkTypeUsed());

}  // namespace

// The returned view stays valid for the whole run because it refers to a constexpr array with
// static storage. The array is constant-initialised, so calling this from the initialisation of
// another static object is fine too.
std::span<const ActionGroup> actionGroups() { return kGroups; }

// All actions in table order, group after group. The views inside actionGroups() refer to these
// same objects, so an entry has the same address whichever way it is reached.
std::span<const ActionEntry> actionEntries() { return kEntries; }

// The numbers are positions in actionEntries(), not entries: the i-th action by name is
// actionEntries()[actionNameIndex()[i]]. Both views have the same length. Use the numbers only
// with this build of the table, as they shift when actions are inserted.
std::span<const std::uint16_t> actionNameIndex() { return kNameIndex; }

}  // namespace vlm
