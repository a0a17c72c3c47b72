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
#include <initializer_list>
#include <string_view>

#include "actions/ActionCatalog.h"
#include "actions/ActionCatalogIndex.h"

namespace vlm {
namespace {

// Pairs a base type with the SDK type name that goes with it, so a table row can give both in one
// word. A Type travels inside a Row, and buildParameters later splits it into the baseType and
// sdkType fields of an ActionParameter.
struct Type {
  // Chooses how the value is handled. For SdkType it says only that the host has its own type, and
  // sdkName must then say which one.
  BaseType base;
  // Filled only for BaseType::SdkType and empty for the other base types, as
  // ActionParameter::sdkType requires. The view refers to a string literal, so it stays valid for
  // the whole run of the program.
  std::string_view sdkName;
};

// The constants from here on let a table row name its type as a plain word, as in req("Speed",
// Int32, ...). They don't clash with the enumerators of the same name, because BaseType is a
// scoped enumeration and its members need the BaseType:: prefix. The empty braces leave sdkName
// empty.
constexpr Type Int32{BaseType::Int32, {}};
constexpr Type Int64{BaseType::Int64, {}};
constexpr Type Double{BaseType::Double, {}};
constexpr Type Bool{BaseType::Bool, {}};
constexpr Type Guid{BaseType::Guid, {}};
constexpr Type WideString{BaseType::WideString, {}};
constexpr Type AnsiString{BaseType::AnsiString, {}};
// From here on the constant carries the host's spelling of the type while the enumerator drops the
// prefix: a row says TQLibDateTime and the finished parameter holds BaseType::DateTime.
constexpr Type TQLibDateTime{BaseType::DateTime, {}};
// This type alone decides ActionEntry::hasLocalChannel(), whatever the parameter is called. Giving
// a parameter this type, or taking it away, therefore changes the local form of its action's
// parameter lists and the count of 177 asserted below.
constexpr Type TPlcMediaChannelID{BaseType::MediaChannelID, {}};
constexpr Type TPlcResourceID{BaseType::ResourceID, {}};
// A parameter of this type must be mandatory: neverOptional(BaseType::EventTypeID) is asserted at
// the end, so an opt(...) row with it stops the build. The same holds for Guid and
// TPlcVideoResultDataSet.
constexpr Type TPlcEventTypeID{BaseType::EventTypeID, {}};
constexpr Type TPlcRect{BaseType::Rect, {}};
// Used by a single row, the ResultData parameter of VideoResult. Without that row
// everyBaseTypeUsed() would fail, so the action and this type can only be removed together with
// the enumerator.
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

// Makes one constant per listed type and takes its text from the same token with #name, so the
// constant and the type name cannot drift apart. X(PlcDayNightMode) becomes constexpr Type
// PlcDayNightMode{BaseType::SdkType, "PlcDayNightMode"}.
#define VLM_DEFINE_SDK_TYPE(name) constexpr Type name{BaseType::SdkType, #name};
// Expands the list once for the constants; the second expansion below makes the array of names
// that the checks loop over. A new SDK type needs only one X(...) in the list, but some parameter
// must then use it, or everySdkTypeUsed() fails. If all its uses are optional, it must also be
// added to the list given to optionalOnlyTypesAre.
VLM_SDK_TYPES(VLM_DEFINE_SDK_TYPE)
#undef VLM_DEFINE_SDK_TYPE

#define VLM_SDK_TYPE_NAME(name) std::string_view(#name),
constexpr std::string_view kSdkTypeNames[] = {VLM_SDK_TYPES(VLM_SDK_TYPE_NAME)};
#undef VLM_SDK_TYPE_NAME
#undef VLM_SDK_TYPES

// The table is flat, and the nesting comes from the order of the rows alone: a parameter belongs
// to the nearest action above it, and an action to the nearest group above it. Moving a row
// therefore moves it to another owner without any other edit.
enum class RowKind : unsigned char { Group, Action, Parameter };

// One line of the flat table, used for all three kinds so that groups, actions and parameters can
// stand in one array. Rows are only the source form: the builders below turn them into
// ActionParameter, ActionEntry and ActionGroup, and the functions at the end hand out those
// results, not the rows.
struct Row {
  // Tells the builders which of the other fields count. Only Parameter rows have their type,
  // optional flag and comment read; for the other two kinds just the name is used.
  RowKind kind;
  // Holds the label of a group, the exact name of an action or the name of a parameter without its
  // leading "a", depending on the kind.
  std::string_view name;
  // Group and action rows leave this value-initialised, which reads as BaseType::Int32 with an
  // empty name, since Int32 is the enumerator with value 0. That has no meaning there, so check
  // the kind before reading it.
  Type type;
  // Set by the choice of req or opt, not written out in the table. It is copied unchanged into
  // ActionParameter::optional, which selects the pointer form of the parameter.
  bool optional;
  // Must stay on one line, because the parameter comments are produced as one line of text per
  // parameter. A line break here would spill into the generated handler text as a line without its
  // leading slashes.
  std::string_view comment;
};

// Opens a group that runs until the next group row or the end of the table. An action row must
// follow directly, or rowsWellFormed() stops the build.
constexpr Row group(std::string_view label) { return {RowKind::Group, label, {}, false, {}}; }
// Opens an action. The parameter rows that follow it without a gap become its parameters, in that
// order; an action followed at once by another action or group has none, as with KillAllEvents.
constexpr Row action(std::string_view name) { return {RowKind::Action, name, {}, false, {}}; }
// Makes a mandatory parameter. For example req("Speed", Int32, "...") gives a Parameter row named
// "Speed" with base type Int32, an empty SDK name and optional set to false.
constexpr Row req(std::string_view name, Type type, std::string_view comment) {
  // The values follow the field order of Row. The flag has no name here, so a change to the order
  // of the fields must be carried over to this line and to the same line in opt, group and action.
  return {RowKind::Parameter, name, type, false, comment};
}
// Makes a parameter that the host may leave out. Optional parameters need not come last: in
// PPZoneAlarm the optional Cable and Subcell stand before the mandatory State. The order is the
// host's and must not be tidied up.
constexpr Row opt(std::string_view name, Type type, std::string_view comment) {
  // Differs from req only in the true flag. Turning a req into an opt changes the parameter's form
  // in the generated signatures and can trip the assertions on types that are never, or only,
  // optional.
  return {RowKind::Parameter, name, type, true, comment};
}

// Parameters that many actions share. The few entries whose parameter comments are fixed word
// for word (ChannelError, SMTPMailSend, PPZoneAlarm, FillingPumpStatus, ACSAccessDenied, ...)
// spell those parameters out in their rows instead.

// Channels, time and events
constexpr Row kChannel = req("Channel", TPlcMediaChannelID, "Global ID of the media channel (camera) the action concerns.");
// Same parameter name and type as kChannel, but optional and with a text for data that comes from
// a terminal, reader or scanner. Although the value may be missing, it still counts as a media
// channel, so actions such as POSData and BarcodeData have a local channel.
constexpr Row kOptChannel = opt("Channel", TPlcMediaChannelID, "Camera linked to the data, such as the one watching the terminal; left out when none is.");
// Differs from kOptChannel only in its comment and is used by the Lenel actions. The two are kept
// as separate rows because the comment ends up in the generated parameter comments; merging them
// would change that text.
constexpr Row kLinkedCamera = opt("Channel", TPlcMediaChannelID, "Channel of the linked camera.");
// Named "Camera", yet its type is the media channel ID. Each action of the CameraControl group
// starts with it, so each of them has a local channel, even though none has a parameter called
// "Channel".
constexpr Row kCamera = req("Camera", TPlcMediaChannelID, "PTZ head.");
// Only for actions where the time is that of the reported event. Where a time stamp means
// something else, the action spells out its own row: the start time in SystemStarted, the new time
// to set in SetSystemTime, the time of the picture in ImageExportNotification.
constexpr Row kTimeStamp = req("TimeStamp", TQLibDateTime, "When the reported event happened, in the host's local time.");
// Mandatory and a plain Int64. Other actions have a parameter of the same name that this row does
// not fit: in NPRRecognition it is optional, and in the Lenel events it has the SDK type
// LenelEventID.
constexpr Row kEventID = req("EventID", Int64, "Instance ID of the event.");
// The only row with the type TPlcEventTypeID, so everyBaseTypeUsed() depends on it. It has to stay
// mandatory because of the neverOptional check on that type.
constexpr Row kTypeID = req("TypeID", TPlcEventTypeID, "Type of the event.");

// Viewers, users and clients
constexpr Row kViewer = req("Viewer", Int64, "Global number of the viewer.");
// For the play mode of a viewer that shows a channel. The three ViewerShowAlarm actions also have
// a parameter named "PlayMode", but of type PlcViewerAlarmPlayMode, so they keep their own rows.
constexpr Row kPlayMode = req("PlayMode", PlcViewerPlayMode, "How the viewer plays the channel: live, forward, backward, paused.");
// Used together with kUser2, directly before it, in the login, logout, settings and setup upload
// actions. SetupChanged reports one user under the name "User" and does not use the pair.
constexpr Row kUser1 = req("User1", WideString, "First user.");
// Optional, while the first user is mandatory: an action can report one user, or two, but not the
// second alone.
constexpr Row kUser2 = opt("User2", WideString, "Second user.");
// First of three rows that are used together and in this order, kClientHost, kClientType,
// kClientAccount, at the end of the user, setup and viewer notification actions that name a
// client. Each is optional on its own, so a consumer has to check each value and not just the
// first.
constexpr Row kClientHost = opt("ClientHost", WideString, "Host of the client.");
// The only use of PlcClientType. As it is optional, the type stands in the list given to
// optionalOnlyTypesAre; making this row mandatory means taking the name out of that list.
constexpr Row kClientType = opt("ClientType", PlcClientType, "Type of the client.");
// Tells which account the client ran under, as distinct from the users in User1 and User2, which
// the login actions report in the same entry.
constexpr Row kClientAccount = opt("ClientAccount", WideString, "User account of the client.");

// Messages of the host and of channels
constexpr Row kSource = req("Source", PlcMessageSource, "Source of the message.");
// Mandatory like kSource before it. The five rows from kSource to kXMLInfo form the tail of
// SystemError, SystemInfo, SystemWarning and the three matching Channel actions, so a change to
// one of them changes all of these signatures at once.
constexpr Row kMessage = req("Message", PlcMessageCode, "Kind of the message.");
// Left out when no Windows call is behind the message, so a missing value and an error code of 0
// are two different things.
constexpr Row kWindowsError = opt("WindowsError", Int32, "Optional Windows error code.");
// Fits only where the text describes a message. Actions with a description of something else, such
// as the notification in FRCNotification or the alarm in QUILMalarm, spell out their own row under
// the same parameter name.
constexpr Row kDescription = opt("Description", WideString, "Optional description of the message.");
// An AnsiString with no "XMLInfoSize" parameter after it, so by the rule of isBinaryBuffer it is
// text and not a binary buffer. It is the last parameter wherever it is used; an Int32 named
// XMLInfoSize placed behind it would change how it travels.
constexpr Row kXMLInfo = opt("XMLInfo", AnsiString, "Optional additional info (usually as XML string).");

// Video sensors and alarms
constexpr Row kSensorType = req("SensorType", VideoSensorKind, "Kind of video sensor that reports: activity detection, motion detection, ...");
// The optional twin of kSensorType under the same parameter name. Messages about a channel or a
// plugin use this one, since they need not come from a sensor; the sensor alarms and
// IASSettingsChanged use the mandatory one.
constexpr Row kOptSensorType = opt("SensorType", VideoSensorKind, "Kind of video sensor the message concerns; left out when it concerns the whole channel.");
// The third word is the Type constant VMDGroup and the first is the parameter's name, which
// happens to be spelled the same. Both VMDGroup and VMDCycle occur only as optional parameters and
// are listed as such in the check at the end.
constexpr Row kVmdGroup = opt("VMDGroup", VMDGroup, "Motion detection group that raised the alarm; left out for other sensors.");
// Carried by SensorVideoAlarm, SensorAlarmFinished and ChangeVMDParameterSet, but not by the two
// SensorInhibit actions, which stop at the group. Copying the parameter tail from one sensor
// action to another would therefore give a wrong signature.
constexpr Row kVmdCycle = opt("VMDCycle", VMDCycle, "Motion detection cycle (time slice of the detection) of the alarm; left out for other sensors.");
// Comes before the motion detection group in the sensor actions. An alarm has either this or the
// motion detection values, depending on the kind of sensor, which is why all of them are optional.
constexpr Row kAdArea = opt("ADArea", ADArea, "Activity detection area that raised the alarm; left out for other sensors.");
// Used by actions that raise an alarm; the matching Finished actions do without it, as the end of
// an alarm has no place in the picture. ZetraKPXAlarm has the same parameter with its own fixed
// comment and must not be switched to this row.
constexpr Row kAlarmArea = opt("AlarmArea", TPlcRect, "Part of the picture where the alarm was raised, in pixels of the channel's picture.");

// Access panels (Lenel)
constexpr Row kPanelID = req("PanelID", Int32, "ID of the access panel, as numbered in the access control system.");
// Mandatory and meant for the access panels, where it follows the panel ID. The Skidata actions
// have a "DeviceID" as well, with its own rows, and there it is mostly optional.
constexpr Row kDeviceID = req("DeviceID", Int32, "ID of the device on the panel or interface that reports (reader, module, gate terminal).");
// Unique only together with the panel ID, so the Lenel reader actions give the panel first.
// SMSCardReaderNotification has a "ReaderID" with no panel and uses its own row.
constexpr Row kReaderID = req("ReaderID", Int32, "ID of the card reader on the panel.");
// Stands third in the Lenel events that have it, before the mandatory serial number and time
// stamp. This is another case of an optional parameter in the middle of a list that has to keep
// its place.
constexpr Row kSecondaryDeviceID = opt("SecondaryDeviceID", Int32, "ID of a second device in the event, such as the reader behind an input; left out when none is.");
// A number that counts within its device, so an input is identified by panel, device and input
// together. The inputs of a card reader are not addressed this way: they have actions of their
// own, LenelReaderInput1 and LenelReaderInput2.
constexpr Row kLenelInputID = req("InputID", Int32, "ID of the alarm input on the device.");
// Used with a device in LenelAlarmOutput and with a zone in LenelIntrusionZoneOutput. The number
// means nothing without the parameter directly before it.
constexpr Row kLenelOutputID = req("OutputID", Int32, "ID of the alarm output on the device or zone.");
// Shared by the on-board and the off-board relay actions. The number does not tell which of the
// two kinds of board is meant; only the name of the action does.
constexpr Row kLenelRelayID = req("RelayID", Int32, "ID of the relay on its board.");
// Means an intrusion area of a panel. The positioning and barcode actions also have an "AreaID",
// but there it is optional and names an area of the positioning system, so this row would give
// them a wrong comment and a wrong form.
constexpr Row kLenelAreaID = req("AreaID", Int32, "ID of the intrusion area on the panel.");
// Comes after the panel ID in the Lenel door actions. SMSDoorEvent has a "DoorID" too, numbered by
// another system, and keeps its own row.
constexpr Row kLenelDoorID = req("DoorID", Int32, "ID of the door on the panel.");
// Text, unlike the other IDs of this block, which are Int32: a name such as Z12 could not be held
// in a number. The generated signatures thus have a string here and not an integer.
constexpr Row kLenelZoneID = req("ZoneID", WideString, "ID of the intrusion zone as the panel names it, such as Z12.");
// Together with kError it ends every Lenel action whose name ends in Response. The backup actions
// that report a success have other wording and use their own rows.
constexpr Row kSuccess = req("Success", Bool, "The command was carried out.");
// A text here, while DevicePluginError has an "Error" of the SDK type PlcPluginError. The optional
// flag matches its meaning: a successful response carries no error value, rather than an empty
// one.
constexpr Row kError = opt("Error", WideString, "What went wrong when Success is false; left out when it is true.");

// PP interfaces
constexpr Row kInterfaceID = req("InterfaceID", WideString, "Name of the PP interface (the line to the devices) as set up in the host, such as COM3.");
// Needs the interface ID before it, because the same address can occur on several interfaces.
// PPZoneAlarm has the same two parameters but with fixed comments, so it spells them out.
constexpr Row kDeviceAddress = req("DeviceAddress", Int32, "Bus address of the PP device on its interface, 1 to 255.");

// Access control systems, ATMs and cards
constexpr Row kAcsName = req("ACSName", WideString, "Name of the access control system as set up in the host.");
// Used by all three ATM actions as the first parameter. The optional ATMNo in ATMTransaction is a
// second way to identify the machine and does not replace it.
constexpr Row kAtmName = req("ATMName", WideString, "Name of the ATM as set up in the host.");
// Text and not a number, since a masked card number contains characters that are not digits and
// leading zeros must be kept. Optional, as a transaction may be reported without a card.
constexpr Row kCardNo = opt("CardNo", WideString, "Number of the card used, as the reader read it (possibly masked).");
// The parameter is called "Account", without the "No" of the constant's name; generated code uses
// the parameter's name. ACSAccessDenied has the same parameter with its own fixed comment.
constexpr Row kAccountNo = opt("Account", Int64, "Number of the bank account of the card.");
// Int64 because bank codes can be longer than the ten digits, up to 2147483647, that an Int32
// holds. It follows the account number in the actions that have both.
constexpr Row kBankCode = opt("BankCode", Int64, "Bank code (sort code) of the bank that issued the card.");
// Gives the unit of the Amount directly before it in ATMTransaction and TerminalPaymentData, whose
// comments say "in Currency". Because it is optional, an amount can arrive without its currency.
constexpr Row kCurrency = opt("Currency", WideString, "Three-letter ISO 4217 code of the currency, such as EUR.");

// POS terminals
constexpr Row kTerminalName = req("TerminalName", WideString, "Name of the POS terminal as set up in the host.");
// Links the lines of one sale: POSData, TerminalArticleData and TerminalPaymentData all carry it.
// It counts per terminal, so a receipt is identified by the terminal's name and this number
// together.
constexpr Row kReceiptNo = opt("ReceiptNo", Int64, "Number of the receipt, as the terminal counts them.");
// A number, used by the article and payment actions. POSData reports the cashier as a name
// instead, in a text parameter called "Cashier", so the two cannot be exchanged.
constexpr Row kCashierNo = opt("CashierNo", Int32, "Number of the cashier logged in at the terminal.");
// The text of the article, in contrast to the optional ArticleNo of TerminalArticleData, which
// holds its number. Both are optional, so a line may have one, both or neither.
constexpr Row kArticle = opt("Article", WideString, "Article text as printed on the receipt.");
// A Double because goods sold by weight or volume have fractions, such as 1.25 kilograms. For
// goods sold by the piece it holds a whole number in the same type.
constexpr Row kQuantity = opt("Quantity", Double, "Quantity sold, in the article's unit (pieces, litres, kilograms).");
// The parameter is named just "Price"; that it is the price of one unit shows only in the comment.
// The total of the line is in Amount.
constexpr Row kUnitPrice = opt("Price", Double, "Price of one unit of the article, in the terminal's currency.");
// With a quantity of 3, a price of 2.50 and a discount of 0.50 the amount is 7.00. In
// TerminalPaymentData the parameter "Amount" is the sum paid and has its own row, as it is not the
// amount of a line.
constexpr Row kLineAmount = opt("Amount", Double, "Amount of the line: quantity times price less discount, in the terminal's currency.");
// Free text with no fixed structure, so nothing can be relied on beyond its being text.
// FillingPumpStatus has a parameter of the same name with a fixed comment and does not use this
// row.
constexpr Row kTerminalDetails = opt("Details", WideString, "Further text as the terminal sends it.");

// Cash centre
constexpr Row kWorkingPlace = req("WorkingPlace", Int32, "Number of the counting place in the cash centre, from 1.");
// Present where the action is about one bag. SafebagPassingOfRiskStart and
// SafebagPassingOfRiskStop frame the handover as a whole and leave it out; the bags are reported
// in between by SafebagPassingOfRiskData.
constexpr Row kSafebagNo = req("SafebagNo", WideString, "Number printed on the safebag's seal.");
// Carried by every action of the CashManagement group, and the only use of the SDK type
// SafebagStep. Its place in the list differs from action to action, so it can't be assumed to be
// last.
constexpr Row kSafebagStep = req("Step", SafebagStep, "Step of the safebag's handling that the data belongs to.");
// Used only by the three PassingOfRisk actions, directly after the step.
constexpr Row kTourNo = opt("TourNo", Int32, "Number of the cash transport tour; left out outside a tour.");

// Parking (Skidata)
constexpr Row kSkidataDevice = opt("DeviceID", Int32, "ID of the gate terminal or pay station on the interface; left out for the whole interface.");
// Named "CardNo" for the host, like kCardNo, but here it is the number of a parking ticket. The
// two rows are kept apart for their comments, as name, type and optional flag are the same.
constexpr Row kTicketNo = opt("CardNo", WideString, "Number of the parking ticket or season card.");
// Used by SkidataEntry and SkidataExit but not by SkidataTransaction. Note that the parameter
// "PlateNo" is mandatory in the recognition and vehicle access actions, which have rows of their
// own.
constexpr Row kSkidataPlateNo = opt("PlateNo", WideString, "Licence plate linked to the ticket, when the station reads plates.");

// Positioning and logistics
constexpr Row kTagID = req("TagID", Int64, "ID of the positioning tag, as printed on it.");
// The logistic actions call the parameter "Barcode", whereas BarcodeData of the POS group calls it
// "Code". This row therefore can't be used there.
constexpr Row kBarcode = req("Barcode", WideString, "The barcode read, as text.");

// clang-format off
constexpr Row kRows[] = {
group("System Actions"),
  action("BlockingFilterActivate"), req("Filter", TPlcResourceID, "Blocking filter."),
  action("BlockingFilterDeactivate"), req("Filter", TPlcResourceID, "Blocking filter."),
  action("CustomAction"), req("Int", Int64, "Number whose meaning the sender and the plugin agree on."), req("String", WideString, "Text whose meaning the sender and the plugin agree on."),
  action("DatabaseRecordingInfoRing"), req("DatabaseRing", PlcDatabaseRing, "Ring of the database the figures are for."),
    req("NoVideoRecording", Bool, "Video is not recorded."), req("NoAudioRecording", Bool, "Audio is not recorded."),
    req("NoRecordingAtAll", Bool, "Neither video nor audio is recorded."),
    req("VideoSamplesPerSecond", Double, "Video frames written per second, all channels together."), req("VideoMBPerSecond", Double, "Video data written per second, in MB."),
    req("AudioSamplesPerSecond", Double, "Audio samples written per second, all channels together."), req("AudioMBPerSecond", Double, "Audio data written per second, in MB."),
    req("WriteWaitTimesPercent", Double, "Write wait times in percent."), req("RingCapacity", Int64, "Capacity of the ring in MB."),
    opt("OldestItem", TQLibDateTime, "Time stamp of the oldest item."), opt("RecordingDepth", Double, "Recording depth in hours."),
    opt("EstimatedRequiredCapacity", Int64, "Estimated required capacity in MB."),
  action("DatabaseRecordingInfoTotal"),
    req("NoVideoRecording", Bool, "Video is not recorded."), req("NoAudioRecording", Bool, "Audio is not recorded."),
    req("NoRecordingAtAll", Bool, "Neither video nor audio is recorded."),
    req("VideoSamplesPerSecond", Double, "Video frames written per second, all channels together."), req("VideoMBPerSecond", Double, "Video data written per second, in MB."),
    req("AudioSamplesPerSecond", Double, "Audio samples written per second, all channels together."), req("AudioMBPerSecond", Double, "Audio data written per second, in MB."),
    req("WriteWaitTimesPercent", Double, "Write wait times in percent."), req("TotalCapacity", Int64, "Total capacity in MB."),
    opt("FreeCapacity", Int64, "Free capacity in MB."),
  action("DatabaseStarted"), req("Status", PlcDatabaseStatus, "Status of the database."), req("TotalSize", Int64, "Total size of the database in MB."),
  action("EventRecordingChanged"), kEventID, kTypeID,
  action("EventStarted"), kEventID, kTypeID, opt("ForeignKey", Int64, "Optional foreign key used to start the event."),
  action("EventStopped"), kEventID, kTypeID,
  action("FRCNotification"), req("Notification", PlcFRCNotification, "Kind of the notification."),
    opt("Param", Int32, "Optional parameter of the notification."), opt("Description", WideString, "Optional description of the notification."), kXMLInfo,
  action("QUILMalarm"), kChannel, req("AlarmCode", Int32, "Alarm code as the QUILM device reports it."), req("Active", Bool, "Alarm is active."),
    opt("Description", WideString, "Optional description of the alarm."),
  action("InfoEvent"), kTypeID, req("Text", WideString, "Info text."), opt("ForeignKey", Int64, "Key of the info in a foreign system, to link the two; left out when there is none."),
  action("IPSwitchOperation"), req("Operation", IPSwitchOps, "What the IP switch is to do: switch a port on or off, restart it, ..."), req("Address", WideString, "Address of the IP switch."),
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
    req("Cc", WideString, "Carbon copy recipients."), req("Body", WideString, "Mail body."), opt("Channel", TPlcMediaChannelID, "Channel."),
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
  action("TransferBinaryBuffer"), req("Handle", Int64, "Handle of the transfer."), req("Buffer", AnsiString, "The data, BufferSize bytes; it may hold zero bytes and has no terminator."), req("BufferSize", Int32, "Number of bytes in Buffer, 0 or more."),
  action("TransferBinaryChannelBuffer"), kChannel, req("Handle", Int64, "Handle of the transfer."),
    req("Buffer", AnsiString, "The data, BufferSize bytes; it may hold zero bytes and has no terminator."), req("BufferSize", Int32, "Number of bytes in Buffer, 0 or more."),
  action("UserLogin"), kUser1, kUser2, req("Host", WideString, "Host from where the connection is done."), kClientHost, kClientType, kClientAccount,
  action("UserLoginFailed"), kUser1, kUser2, req("Host", WideString, "Host from where the connection is done."),
    req("RejectCode", UserLoginFailureCode, "Reason of the rejection."), kClientHost, kClientType, kClientAccount,
  action("UserLogout"), kUser1, kUser2, req("Host", WideString, "Host from where the connection is done."), kClientHost, kClientType, kClientAccount,

group("Video Actions"),
  action("ActivateExternalProcess"), kChannel, kTimeStamp, req("ExternalSystem", TPlcResourceID, "External system to activate."),
    opt("Int", Int64, "Optional integer parameter."), opt("String", WideString, "Optional string parameter."),
  action("ChangeADParameterSet"), req("Channel", TPlcMediaChannelID, "Channel."), req("ParameterSet", TPlcResourceID, "The name of the new AD parameter set."),
  action("ChangeCameraProfile"), kChannel, req("Profile", TPlcResourceID, "The name of the new camera profile."),
  action("ChangeCPAParameterSet"), kChannel, req("ParameterSet", TPlcResourceID, "The name of the new CPA parameter set."),
  action("ChangeZetraParameterSet"), kChannel, req("ParameterSet", TPlcResourceID, "The name of the new Zetra parameter set."),
  action("ChangePelvanxParameterSet"), kChannel, req("ParameterSet", TPlcResourceID, "The name of the new Pelvanx parameter set."),
  action("ChangeVMDParameterSet"), kChannel, req("ParameterSet", TPlcResourceID, "The name of the new VMD parameter set."),
    kVmdGroup, kVmdCycle,
  action("ChannelError"), req("Channel", TPlcMediaChannelID, "Channel."), opt("SensorType", VideoSensorKind, "Sensor type."), kSource, kMessage, kWindowsError, kDescription, kXMLInfo,
  action("ChannelInfo"), kChannel, kOptSensorType, kSource, kMessage, kWindowsError, kDescription, kXMLInfo,
  action("ChannelLiveCheck"), kChannel, kTimeStamp,
  action("ChannelWarning"), kChannel, kOptSensorType, kSource, kMessage, kWindowsError, kDescription, kXMLInfo,
  action("CPAMeasurement"), kChannel, req("Correlation", Double, "Correlation value."), kTimeStamp,
  action("ZetraAnalyticsLiveCheck"),
  action("ZetraDualSensorAlarm"), kChannel, req("SensorID", Int32, "ID of the dual sensor."), opt("TrackID", Int32, "Internal Track ID."),
    kAlarmArea,
  action("ZetraDualSensorAlarmFinished"), kChannel, req("SensorID", Int32, "ID of the dual sensor."),
  action("ZetraSceneAlarm"), kChannel, req("Reason", ZetraSceneAlarmReason, "Reason of the alarm."), kAlarmArea,
  action("ZetraSceneAlarmFinished"), kChannel, req("Reason", ZetraSceneAlarmReason, "Reason of the alarm."),
  action("ZetraKPXAlarm"), req("Channel", TPlcMediaChannelID, "Channel."), opt("SterileZoneNumber", Int32, "Sterile Zone Number"),
    opt("VirtualFenceNumber", Int32, "Virtual Fence Number."),
    opt("AlarmGroup", Int32, "Used to group different Zones or fences to the same level."),
    opt("TrackID", Int32, "Internal Track ID."), opt("AlarmArea", TPlcRect, "Alarm area."),
  action("ZetraKPXAlarmFinished"), kChannel, opt("SterileZoneNumber", Int32, "Number of the sterile zone whose alarm ended, from 1; left out for a fence alarm."),
    opt("VirtualFenceNumber", Int32, "Number of the virtual fence whose alarm ended, from 1; left out for a zone alarm."),
    opt("AlarmGroup", Int32, "Used to group different Zones or fences to the same level."),
    opt("TrackID", Int32, "Internal Track ID."),
  action("IASSettingsChanged"), kChannel, kSensorType, opt("User", WideString, "Name of the user."),
  action("IPCameraRawCommand"), kChannel, req("URL", WideString, "Complete command URL."), opt("User", WideString, "User name for the camera's web interface; left out when it needs none."),
    opt("Password", WideString, "Password for the camera's web interface; left out when it needs none."), opt("POST", AnsiString, "Body of an HTTP POST request, POSTSize bytes; left out for a GET request."), opt("POSTSize", Int32, "Number of bytes in POST."),
  action("IPCamFailoverNotification"), kChannel, req("FailedCamera", WideString, "Address of the failed camera."),
    req("StandbyCamera", WideString, "Address of the standby camera."),
  action("IPCamFailoverRestore"), kChannel, req("RestoredCamera", WideString, "Address of the restored camera."),
  action("MakeCPAReferenceImage"), kChannel,
  action("MediaChannelSetupInfo"), kChannel, req("Name", WideString, "Name of the channel."),
    opt("Description", WideString, "Description of the channel."),
  action("NPRRawData"), kChannel, kTimeStamp, req("PlateNo", WideString, "Recognized plate no."), opt("Country", WideString, "Country code."),
    opt("RawData", AnsiString, "Record of the recognition unit, RawDataSize bytes passed on unchanged; it may hold zero bytes."), opt("RawDataSize", Int32, "Number of bytes in RawData."),
  action("NPRRecognition"), kChannel, kTimeStamp, opt("EventID", Int64, "Instance ID of the event."),
    req("PlateNo", WideString, "Recognized plate no."), opt("Country", WideString, "Country code."),
    opt("Category", WideString, "Category of the plate."), opt("Restriction", PlcNPRRestriction, "Restriction of the plate."),
    opt("PlateType", Int32, "Type of the plate."), opt("PlateColor", WideString, "Color of the plate."),
    opt("PlateArea", TPlcRect, "Area of the plate."), opt("CharHeight", Int32, "Height of the characters in pixels."),
    opt("Reliability", Int32, "Reliability of the recognition in percent."), opt("Duration", Int32, "Duration of the recognition in ms."),
    opt("Direction", TrafficDirection, "Direction of travel."), opt("VehicleSpeed", Double, "Speed of the vehicle in km/h, as measured by the camera."),
    opt("Lane", Int32, "Traffic lane the vehicle was in, from 1 counted from the right."), opt("VehicleClass", WideString, "Class of the vehicle."),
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
    opt("ProcessSize", PlcPelvanxProcessSize, "Picture size the analytics worked on."), opt("FrameData", AnsiString, "Analytics record of the frame, FrameDataSize bytes passed on unchanged; it may hold zero bytes and has no terminator."), opt("FrameDataSize", Int32, "Number of bytes in FrameData."),
  action("PelvanxGroupCounter"), req("Group", TPlcResourceID, "Counter group."), req("CounterType", PlcPelvanxCounterType, "Type of the counter."),
    req("CounterValue", Int64, "Value of the counter."), kTimeStamp,
  action("PelvanxGroupCounterThreshold"), req("Group", TPlcResourceID, "Counter group."),
    req("CounterType", PlcPelvanxCounterType, "Type of the counter."), req("CounterValue", Int64, "Value of the counter."),
    req("ExceedingDirection", PlcPelvanxExceedingDirection, "Direction of the exceeding."), kTimeStamp,
  action("PelvanxGroupSetCounter"), req("Group", TPlcResourceID, "Counter group."),
    req("CounterType", PlcPelvanxCounterType, "Type of the counter."), req("SetValue", Int64, "New value of the counter."),
  action("PelvanxObjectRawData"), kChannel, kTimeStamp, req("ObjectID", Int64, "ID the analytics gives the object, the same while the object is tracked."),
    req("ObjectClass", PlcPelvanxObjectClass, "Class of the object."), req("ObjectStatus", PlcPelvanxObjectStatus, "Status of the object."),
    opt("ObjectArea", TPlcRect, "Area of the object."), opt("ObjectSpeed", Double, "Speed of the object in km/h, as estimated by the analytics."),
    opt("Heading", Double, "Direction the object moves in: degrees clockwise from the top of the picture, 0 to 360."),
  action("PelvanxTunnelAlarm"), kChannel, req("Reason", PlcTunnelAlarmReason, "Reason of the alarm."), kTimeStamp,
    kAlarmArea, opt("ObjectID", Int64, "ID the analytics gives the object that raised the alarm; left out when none does."),
  action("SensorAlarmFinished"), kChannel, kSensorType, kAdArea, kVmdGroup,
    kVmdCycle,
  action("SensorInhibitAlarmFinished"), kChannel, kSensorType, kAdArea, kVmdGroup,
  action("SensorInhibitVideoAlarm"), kChannel, kSensorType, kAdArea, kVmdGroup,
    kAlarmArea,
  action("SensorVideoAlarm"), kChannel, kSensorType, kAdArea, kVmdGroup,
    kVmdCycle, kAlarmArea,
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
  action("VideoSourceChanged"), kChannel, req("SignalNorm", VideoSignalNorm, "Video norm of the new signal: PAL, NTSC, ..."), req("SignalType", VideoSignalType, "Kind of the new signal: colour or black and white."),
    req("InterlaceType", VideoInterlaceType, "Interlacing of the new signal: progressive or interlaced."),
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
  action("CameraRAWOutput"), kCamera, req("Command", AnsiString, "Bytes sent to the PTZ head unchanged, in its own protocol; CommandSize of them."), req("CommandSize", Int32, "Number of bytes in Command."),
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
  action("CameraTourStart"), kCamera, req("TourID", Int32, "Number of the tour as set up in the PTZ head, from 1."), opt("TourName", WideString, "Name of the tour."),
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
  action("FocusFar"), kCamera, req("Speed", Int32, "Focus speed from 1 (slowest) to 100 (fastest)."),
  action("FocusNear"), kCamera, req("Speed", Int32, "Focus speed from 1 (slowest) to 100 (fastest)."),
  action("FocusStop"), kCamera,
  action("IrisClose"), kCamera,
  action("IrisOpen"), kCamera,
  action("IrisStop"), kCamera,
  action("MoveToAbsolutePosition"), kCamera, req("Alpha", Double, "Pan angle in degrees, 0 to 360 clockwise from the head's home position."), req("Beta", Double, "Tilt angle in degrees, -90 (straight down) to 90 (straight up)."),
    req("Zoom", Double, "Zoom from 0.0 (widest) to 1.0 (narrowest)."),
  action("MoveToAbsolutePositionEx"), kCamera, req("Alpha", Double, "Pan angle in degrees, 0 to 360 clockwise from the head's home position."), req("Beta", Double, "Tilt angle in degrees, -90 (straight down) to 90 (straight up)."),
    req("Zoom", Double, "Zoom from 0.0 (widest) to 1.0 (narrowest)."), opt("Focus", Double, "Focus from 0.0 (nearest) to 1.0 (infinity); left out: autofocus."), opt("Speed", Int32, "Speed of the movement from 1 (slowest) to 100 (fastest); left out: the head's fastest."),
  action("MoveToBySpeed"), kCamera, req("PanSpeed", Double, "Pan speed from -1.0 (full speed left) to 1.0 (full speed right); 0.0 stops panning."), req("TiltSpeed", Double, "Tilt speed from -1.0 (full speed down) to 1.0 (full speed up); 0.0 stops tilting."),
    req("Zoom", ZoomDirection, "Zoom in, zoom out or keep the zoom while moving."),
  action("MoveToRelativePosition"), kCamera, req("Alpha", Double, "Pan by this many degrees, clockwise positive."), req("Beta", Double, "Tilt by this many degrees, upwards positive."),
    req("Zoom", Double, "Zoom by this much on the scale 0.0 (widest) to 1.0 (narrowest)."),
  action("MoveToRelativePositionEx"), kCamera, req("Alpha", Double, "Pan by this many degrees, clockwise positive."), req("Beta", Double, "Tilt by this many degrees, upwards positive."),
    req("Zoom", Double, "Zoom by this much on the scale 0.0 (widest) to 1.0 (narrowest)."), opt("Focus", Double, "Focus by this much on the scale 0.0 (nearest) to 1.0 (infinity); left out: unchanged."), opt("Speed", Int32, "Speed of the movement from 1 (slowest) to 100 (fastest); left out: the head's fastest."),
  action("PanAuto"), kCamera, opt("Speed", Int32, "Pan speed from 1 (slowest) to 100 (fastest); left out: the head's own auto pan speed."),
  action("PanLeft"), kCamera, req("Speed", Int32, "Pan speed from 1 (slowest) to 100 (fastest)."),
  action("PanRight"), kCamera, req("Speed", Int32, "Pan speed from 1 (slowest) to 100 (fastest)."),
  action("PanStop"), kCamera,
  action("PrePosCallUp"), kCamera, req("Position", Int32, "Preset position."),
  action("PrePosClear"), kCamera, req("Position", Int32, "Preset position."),
  action("PrePosSave"), kCamera, req("Position", Int32, "Preset position."),
  action("SetCameraText"), kCamera, req("Text", WideString, "Camera text."),
  action("TiltDown"), kCamera, req("Speed", Int32, "Tilt speed from 1 (slowest) to 100 (fastest)."),
  action("TiltStop"), kCamera,
  action("TiltUp"), kCamera, req("Speed", Int32, "Tilt speed from 1 (slowest) to 100 (fastest)."),
  action("ZoomIn"), kCamera, req("Speed", Int32, "Zoom speed from 1 (slowest) to 100 (fastest)."),
  action("ZoomOut"), kCamera, req("Speed", Int32, "Zoom speed from 1 (slowest) to 100 (fastest)."),
  action("ZoomStop"), kCamera,

group("DigitalContacts Actions"),
  action("CaseClosed"),
  action("CaseOpened"),
  action("DigitalInput"), req("Contact", TPlcResourceID, "Digital input whose state changed."), req("State", DigitalInputState, "State of the contact."),
  action("NQR71ResetMainboard"),
  action("NQR71Temperature"), req("Temperature", Double, "Temperature in degrees Celsius."),
  action("NQR71WDActivate"),
  action("NQR71WDDeactivate"),
  action("NQR71WDTrigger"),
  action("KeyPressed"), req("Key", SystemKey, "Key of the device's front panel that was pressed."),
  action("KeyReleased"), req("Key", SystemKey, "Key of the device's front panel that was released."),
  action("ResetMainboard"),
  action("SetDigitalOutput"), req("Contact", TPlcResourceID, "Digital output to set."), req("State", DigitalOutputState, "New state of the contact."),
  action("SetLED"), req("LED", SystemLED, "LED of the device's front panel to switch."), req("State", Bool, "LED is on."),
  action("SetLEDBlink"), req("LED", SystemLED, "LED of the device's front panel to blink."), req("LedTimeOnMs", Int32, "Time on in ms."), req("LedTimeOffMs", Int32, "Time off in ms."),
  action("Temperature"), req("Sensor", Int32, "Number of the temperature sensor on the mainboard, from 1."), req("Temperature", Double, "Temperature in degrees Celsius."),
  action("WatchdogActivate"),
  action("WatchdogDeactivate"),
  action("WatchdogTrigger"),

group("Device Actions"),
  action("DeviceFound"), req("DeviceType", IODeviceType, "Type of the device."), req("Name", WideString, "Name of the device."),
    req("Serial", WideString, "Serial no. of the device."),
  action("DeviceNewFirmware"), req("DeviceType", IODeviceType, "Type of the device."), req("Name", WideString, "Name of the device."),
    req("Serial", WideString, "Serial no. of the device."), req("Firmware", WideString, "New firmware."),
  action("DevicePluginError"), kChannel, kOptSensorType, req("Error", PlcPluginError, "Kind of the error."),
    opt("Description", WideString, "Optional description of the error."),
  action("DevicePluginState"), kChannel, kOptSensorType, req("State", PlcPluginState, "New state of the plugin."),
    opt("Description", WideString, "Optional description of the state."),
  action("DeviceReattached"), req("DeviceType", IODeviceType, "Type of the device."), req("Name", WideString, "Name of the device."),
    req("Serial", WideString, "Serial no. of the device."),
  action("DeviceRemoved"), req("DeviceType", IODeviceType, "Type of the device."), req("Name", WideString, "Name of the device."),
    req("Serial", WideString, "Serial no. of the device."),

group("ATM Actions"),
  action("ACSAccessDenied"), req("ACSName", WideString, "ACS name."), opt("ACSNo", Int32, "ACS no."), opt("Account", Int64, "Account no."),
    opt("BankCode", Int64, "Bank code."), opt("CardNo", WideString, "Card no."), opt("TimeStamp", TQLibDateTime, "Time stamp."),
    opt("Reason", Int32, "Reason."),
  action("ACSAccessGranted"), kAcsName, opt("ACSNo", Int32, "Number of the terminal (door, gate) within the access control system."), kAccountNo,
    kBankCode, kCardNo, opt("TimeStamp", TQLibDateTime, "When access was granted, in the host's local time."),
  action("ACSRawAnswer"), kAcsName, kTimeStamp, req("Data", WideString, "Answer of the ACS."),
  action("ACSRawData"), kAcsName, kTimeStamp, req("Data", WideString, "Data of the ACS."),
  action("ATMRawAnswer"), kAtmName, kTimeStamp, req("Data", WideString, "Answer of the ATM."),
  action("ATMRawData"), kAtmName, kTimeStamp, req("Data", WideString, "Data of the ATM."),
  action("ATMTransaction"), kAtmName, kTimeStamp, opt("TAN", Int64, "Transaction number the ATM gives the withdrawal."),
    opt("ATMNo", Int32, "Number of the ATM in the bank's network."), kAccountNo, kBankCode,
    kCardNo, opt("Amount", Double, "Amount paid out, in Currency."), kCurrency, kOptChannel,

group("Backup Actions"),
  action("AbortAllAutoBackups"),
  action("AbortAutoBackup"), req("Schedule", TPlcResourceID, "Backup schedule."),
  action("AutoBackupCapacityMonitoringCapacityWarning"), req("Destination", WideString, "Destination path."),
    req("Warning", ABCapacityWarning, "Capacity level reached: the warning level or the critical one."), opt("TotalCapacity", Int64, "Total capacity in MB."),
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
  action("AutoBackupScheduleDone"), req("Schedule", TPlcResourceID, "Backup schedule."), req("StartTime", TQLibDateTime, "When the schedule started."),
    req("StopTime", TQLibDateTime, "When the schedule ended."), req("Success", Bool, "The backup was successful."),
  action("AutoBackupScheduleStarted"), req("Schedule", TPlcResourceID, "Backup schedule."), req("StartTime", TQLibDateTime, "When the schedule started."),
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
  action("SafebagClose"), kWorkingPlace, kSafebagNo,
    req("StartTime", TQLibDateTime, "When the safebag was opened for counting."), req("StopTime", TQLibDateTime, "When the counting ended."), kSafebagStep,
    opt("Debit", Double, "Amount the safebag should hold, from its deposit slip."), opt("Total", Double, "Amount counted in the safebag."), opt("Difference", Double, "Total minus debit: negative when money is missing."),
    opt("HasDifference", Bool, "The safebag has a difference."), opt("Notes", Double, "Amount counted in bank notes."), opt("Coins", Double, "Amount counted in coins."),
    opt("Cheques", Double, "Amount counted in cheques."),
  action("SafebagData"), kWorkingPlace, kSafebagNo, kTimeStamp,
    kSafebagStep, opt("Debit", Double, "Amount the safebag should hold, from its deposit slip."), opt("Total", Double, "Amount counted in the safebag."),
    opt("Difference", Double, "Total minus debit: negative when money is missing."), opt("HasDifference", Bool, "The safebag has a difference."),
    opt("Notes", Double, "Amount counted in bank notes."), opt("Coins", Double, "Amount counted in coins."), opt("Cheques", Double, "Amount counted in cheques."),
    opt("SafebagInfo", WideString, "Free text on the safebag, such as the customer's name."),
  action("SafebagOpen"), kWorkingPlace, kSafebagNo,
    req("StartTime", TQLibDateTime, "When the safebag was opened for counting."), kSafebagStep, opt("SafebagInfo", WideString, "Free text on the safebag, such as the customer's name."),
  action("SafebagPassingOfRiskData"), kWorkingPlace, kSafebagNo,
    kTimeStamp, kSafebagStep, kTourNo, opt("PositionName", WideString, "Name of the handover point, such as the vault or the vehicle."),
    opt("UserID1", Int32, "ID of the first user."), opt("UserID2", Int32, "ID of the second user."),
  action("SafebagPassingOfRiskStart"), kWorkingPlace, kTimeStamp, kSafebagStep,
    kTourNo, opt("UserID1", Int32, "ID of the first user."), opt("UserID2", Int32, "ID of the second user."),
  action("SafebagPassingOfRiskStop"), kWorkingPlace, kTimeStamp, kSafebagStep,
    kTourNo,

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
  action("ViewerChangeScene"), kViewer, req("Scene", Int32, "Number of the scene to show, from 1."),
  action("ViewerClear"), kViewer,
  action("ViewerClearScene"), kViewer,
  action("ViewerClearTextOutput"), kViewer,
  action("ViewerConnect"), kViewer, kChannel, kPlayMode,
  action("ViewerConnectLive"), kViewer, kChannel,
  action("ViewerExportPicture"), kViewer, req("FilePath", WideString, "File name."), opt("Channel", TPlcMediaChannelID, "Channel whose picture is exported; left out: the one the viewer shows."),
  action("ViewerJumpByTime"), kViewer, kChannel, kPlayMode, req("TimeInSec", Int32, "Time to jump in seconds."),
  action("ViewerMaximize"), kViewer,
  action("ViewerPlayFromTime"), kViewer, kChannel, kPlayMode, req("Time", TQLibDateTime, "Time to play from."),
  action("ViewerPrintPicture"), kViewer, opt("Channel", TPlcMediaChannelID, "Channel whose picture is printed; left out: the one the viewer shows."),
  action("ViewerSelect"), kViewer,
  action("ViewerSetPlayMode"), kViewer, kPlayMode, opt("PlaySpeed", Double, "Play speed as a factor of real time: 1.0 normal, 2.0 twice as fast; left out: normal speed."),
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
  action("SceneStoreModification"), kViewer, req("SceneStoreID", Guid, "Scene store GUID."), req("SceneStoreName", WideString, "Name under which the scene store is kept."),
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
  action("FillingPumpStatus"), req("TerminalName", WideString, "Terminal name."), req("TimeStamp", TQLibDateTime, "Time stamp."), req("PumpNo", Int32, "Pump no."),
    req("Status", PlcPumpStatus, "Status."), opt("Amount", Double, "Amount."), opt("Price", Double, "Price."), opt("Details", WideString, "Details."),
  action("InterfaceRawAnswer"), req("Interface", WideString, "Interface name."), kTimeStamp, req("Data", WideString, "Answer of the interface."),
  action("InterfaceRawData"), req("Interface", WideString, "Interface name."), kTimeStamp, req("Data", WideString, "Data of the interface."),
  action("POSData"), kTerminalName, kTimeStamp, opt("Cashier", WideString, "Name of the cashier logged in at the terminal."),
    kReceiptNo, kArticle, kQuantity,
    kUnitPrice, kLineAmount, opt("Text", WideString, "Text of the line."), kOptChannel,
  action("POSStatus"), kTerminalName, kTimeStamp, req("Status", PlcPOSStatus, "New status of the terminal: online, offline, out of order, ..."),
    kTerminalDetails,
  action("TerminalArticleData"), kTerminalName, kTimeStamp, kCashierNo,
    kReceiptNo, opt("ArticleNo", Int64, "Article number: EAN or the shop's own."), kArticle,
    kQuantity, kUnitPrice, kLineAmount,
    opt("Discount", Double, "Discount on the line, in the terminal's currency."), opt("Cancellation", Bool, "The article is cancelled."), kTerminalDetails,
    kOptChannel,
  action("TerminalPaymentData"), kTerminalName, kTimeStamp, kCashierNo,
    kReceiptNo, opt("PaymentType", WideString, "Kind of payment as the terminal names it, such as cash or card."), opt("Amount", Double, "Amount paid, in Currency."),
    kCurrency, kCardNo, kTerminalDetails, kOptChannel,

group("RemoteExport Actions"),
  action("CancelExport"), req("ExportID", Guid, "Export GUID."), req("AbortFlag", PlcExportAbort, "Abort flag."),
  action("ExportFinished"), req("ExportID", Guid, "Export GUID."), req("Success", PlcExportSuccess, "Success of the export."),
    opt("Description", WideString, "Optional description of the result."),
  action("ExportProgress"), req("ExportID", Guid, "Export GUID."), req("Progress", Int32, "Progress in percent."), kTimeStamp,
  action("InitializeRemoteExport"), kViewer, req("Device", Guid, "Device GUID."),
  action("SetExportMarker"), kViewer, req("Marker", PlcExportMarker, "Which end of the export range the viewer's current time marks."),
  action("StartRemoteExport"), req("ExportID", Guid, "Export GUID."), kChannel, req("Format", PlcBackupFormat, "Format of the export."),
    req("StartTime", TQLibDateTime, "Start of the time range to export."), req("EndTime", TQLibDateTime, "End of the time range to export."), opt("Destination", WideString, "Destination path."),
  action("StartSceneStore"), req("SceneStoreID", Guid, "Scene store GUID."), req("Cause", WideString, "Cause of the scene store."), kChannel,
    req("StartTime", TQLibDateTime, "Start of the time range to store."), req("EndTime", TQLibDateTime, "End of the time range to store."),

group("SkiData Actions"),
  action("SkidataControl"), req("Interface", WideString, "Interface name."), req("Control", PlcSkidataControl, "Control command."),
    kSkidataDevice,
  action("SkidataDeviceEvent"), req("Interface", WideString, "Interface name."), req("DeviceID", Int32, "ID of the gate terminal or pay station on the interface."), req("EventCode", Int32, "Event code of the device, as the Skidata interface numbers them."), kTimeStamp,
  action("SkidataEntry"), req("Interface", WideString, "Interface name."), req("MessageCode", PlcSkidataMsgCodeEntry, "What happened at the entry: ticket taken, season card accepted, ..."),
    kTimeStamp, kTicketNo, kSkidataDevice, kSkidataPlateNo,
    kOptChannel,
  action("SkidataExit"), req("Interface", WideString, "Interface name."), req("MessageCode", PlcSkidataMsgCodeExit, "What happened at the exit: ticket accepted, ticket invalid, ..."),
    kTimeStamp, kTicketNo, kSkidataDevice, kSkidataPlateNo,
    kOptChannel,
  action("SkidataTransaction"), req("Interface", WideString, "Interface name."),
    req("MessageCode", PlcSkidataMsgCodeTransaction, "What happened at the pay station: paid, cancelled, ..."), kTimeStamp, kTicketNo,
    kSkidataDevice, opt("Amount", Double, "Amount paid, in the pay station's currency."), kOptChannel,

group("LPS Actions"),
  action("LPSPositionData"), kTagID, req("Status", PlcLpsStatus, "Status of the positioning."), kTimeStamp,
    opt("PosX", Double, "X coordinate of the tag in metres, in the positioning system's frame."), opt("PosY", Double, "Y coordinate of the tag in metres, in the positioning system's frame."), opt("PosZ", Double, "Height of the tag in metres, in the positioning system's frame."),
    opt("Latitude", Double, "Latitude in degrees (WGS 84), north positive."), opt("Longitude", Double, "Longitude in degrees (WGS 84), east positive."), opt("AreaID", Int32, "ID of the area the tag is in, as set up in the positioning system."),
    opt("CellID", Int32, "ID of the radio cell that located the tag."),
  action("LPSQueryPosition"), kTagID, opt("Data", WideString, "Additional query data."),

group("Logistic Actions"),
  action("VLMSVehicleAccessDenied"), kChannel, kTimeStamp, req("PlateNo", WideString, "Licence plate as recognized, without blanks."), opt("Country", WideString, "Country code."),
    opt("Gate", WideString, "Name of the gate."), opt("Reason", WideString, "Reason of the denial."),
  action("VLMSVehicleAccessExpired"), kChannel, kTimeStamp, req("PlateNo", WideString, "Licence plate as recognized, without blanks."), opt("Country", WideString, "Country code."),
    opt("Gate", WideString, "Name of the gate."), opt("ValidUntil", TQLibDateTime, "End of the access permission."),
  action("VLMSVehicleAccessGranted"), kChannel, kTimeStamp, req("PlateNo", WideString, "Licence plate as recognized, without blanks."), opt("Country", WideString, "Country code."),
    opt("Gate", WideString, "Name of the gate."), opt("ValidUntil", TQLibDateTime, "End of the access permission."),
  action("VLMSVehicleAccessPending"), kChannel, kTimeStamp, req("PlateNo", WideString, "Licence plate as recognized, without blanks."), opt("Country", WideString, "Country code."),
    opt("Gate", WideString, "Name of the gate."),
  action("LogBarcodeData"), kBarcode, req("Scanner", WideString, "Name of the scanner."), kTimeStamp,
    opt("AreaID", Int32, "ID of the positioning area the scanner is in."), kOptChannel,
  action("LogBarcodeDataLPS"), kBarcode, req("Scanner", WideString, "Name of the scanner."), kTimeStamp,
    req("TagID", Int64, "Tag ID of the scanner."), opt("PosX", Double, "X coordinate of the scanner in metres, in the positioning system's frame."), opt("PosY", Double, "Y coordinate of the scanner in metres, in the positioning system's frame."),
    opt("PosZ", Double, "Height of the scanner in metres, in the positioning system's frame."), kOptChannel,
  action("LogBarcodeID"), req("BarcodeID", Int64, "ID of the barcode in the logistics database."), req("Scanner", WideString, "Name of the scanner."), kTimeStamp, kOptChannel,
  action("LogNPRRecognition"), kChannel, kTimeStamp, req("PlateNo", WideString, "Recognized plate no."), opt("Country", WideString, "Country code."),
    req("Restriction", PlcNPRRestriction, "What the plate lists say about the plate: no restriction, blocked, ..."), opt("Reliability", Int32, "Reliability of the recognition in percent."),
    opt("Direction", TrafficDirection, "Direction of travel."), opt("Gate", WideString, "Name of the gate."),

group("Lenel Actions"),
  action("LenelAccessEvent"), kPanelID, kDeviceID, kSecondaryDeviceID,
    req("SerialNo", Int32, "Serial no. of the event."), kTimeStamp, req("Description", WideString, "Description of the event."),
    opt("EventType", LenelEventType, "Type of the event."), opt("EventID", LenelEventID, "ID of the event."),
    opt("AccessResult", LenelAccessResult, "What the panel decided: granted, denied, and why."), opt("BadgeID", Int64, "ID of the badge shown, as stored in the access control system."),
    opt("CardholderName", WideString, "Name of the cardholder."), kLinkedCamera,
  action("LenelAlarmInput"), kPanelID, kDeviceID, kLenelInputID, req("Status", Int32, "Status of the input."),
    opt("Name", WideString, "Name of the input."), kLinkedCamera,
  action("LenelAlarmInputResponse"), kPanelID, kDeviceID, kLenelInputID, kSuccess, kError,
  action("LenelAlarmOutput"), kPanelID, kDeviceID, kLenelOutputID, req("Status", Int32, "Status of the output."),
    opt("Name", WideString, "Name of the output."), kLinkedCamera,
  action("LenelAlarmOutputResponse"), kPanelID, kDeviceID, kLenelOutputID, kSuccess, kError,
  action("LenelAlarmPanel"), kPanelID, req("Status", Int32, "Status of the panel."), opt("Name", WideString, "Name of the panel."), kLinkedCamera,
  action("LenelAlarmPanelResponse"), kPanelID, kSuccess, kError,
  action("LenelFireEvent"), kPanelID, kDeviceID, kSecondaryDeviceID,
    req("SerialNo", Int32, "Serial no. of the event."), kTimeStamp, req("Description", WideString, "Description of the event."),
    opt("EventType", LenelEventType, "Type of the event."), opt("EventID", LenelEventID, "ID of the event."), kLinkedCamera,
  action("LenelGenericEvent"), kPanelID, kDeviceID, kSecondaryDeviceID,
    req("SerialNo", Int32, "Serial no. of the event."), kTimeStamp, req("Description", WideString, "Description of the event."),
    opt("EventType", LenelEventType, "Type of the event."), opt("EventID", LenelEventID, "ID of the event."), kLinkedCamera,
  action("LenelIntercomEvent"), kPanelID, kDeviceID, kSecondaryDeviceID,
    req("SerialNo", Int32, "Serial no. of the event."), kTimeStamp, req("Description", WideString, "Description of the event."),
    opt("EventType", LenelEventType, "Type of the event."), opt("EventID", LenelEventID, "ID of the event."),
    opt("LineNo", Int32, "Intercom line no."), kLinkedCamera,
  action("LenelIntrusionArea"), kPanelID, kLenelAreaID, req("Status", Int32, "Status of the area."),
    opt("Name", WideString, "Name of the area."), kLinkedCamera,
  action("LenelIntrusionAreaResponse"), kPanelID, kLenelAreaID, kSuccess, kError,
  action("LenelIntrusionDoor"), kPanelID, kLenelDoorID, req("Status", Int32, "Status of the door."),
    opt("Name", WideString, "Name of the door."), kLinkedCamera,
  action("LenelIntrusionDoorResponse"), kPanelID, kLenelDoorID, kSuccess, kError,
  action("LenelIntrusionZone"), kPanelID, kLenelZoneID, req("Status", Int32, "Status of the zone."),
    opt("Name", WideString, "Name of the zone."), kLinkedCamera,
  action("LenelIntrusionZoneOutput"), kPanelID, kLenelZoneID, kLenelOutputID,
    req("Status", Int32, "Status of the output."), opt("Name", WideString, "Name of the output."), kLinkedCamera,
  action("LenelIntrusionZoneOutputResponse"), kPanelID, kLenelZoneID, kLenelOutputID, kSuccess, kError,
  action("LenelIntrusionZoneResponse"), kPanelID, kLenelZoneID, kSuccess, kError,
  action("LenelOffBoardRelayOutput"), kPanelID, kDeviceID, kLenelRelayID, req("Status", Int32, "Status of the relay."),
    opt("Name", WideString, "Name of the relay."), kLinkedCamera,
  action("LenelOffBoardRelayOutputResponse"), kPanelID, kDeviceID, kLenelRelayID, kSuccess, kError,
  action("LenelOnBoardRelayOutput"), kPanelID, kDeviceID, kLenelRelayID, req("Status", Int32, "Status of the relay."),
    opt("Name", WideString, "Name of the relay."), kLinkedCamera,
  action("LenelOnBoardRelayOutputResponse"), kPanelID, kDeviceID, kLenelRelayID, kSuccess, kError,
  action("LenelRawData"), req("Data", WideString, "Message line of the Lenel interface, as received."), kTimeStamp,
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
  action("LenelSecurityEvent"), kPanelID, kDeviceID, kSecondaryDeviceID,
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
  action("ImexCapacityWarning"), req("Destination", WideString, "Destination path."), req("Warning", ABCapacityWarning, "Capacity level reached: the warning level or the critical one."),
    opt("UsedPercent", Double, "Used capacity in percent."), kTimeStamp,
  action("ImexExportEventImage"), kEventID, kTypeID, opt("Destination", TPlcResourceID, "Destination."), opt("FilePath", WideString, "File name."),
  action("ImexExportImageFromDB"), kChannel, req("TimeStamp", TQLibDateTime, "Time of the picture."),
    opt("Destination", TPlcResourceID, "Export destination set up in the host; left out: the default destination."), opt("FilePath", WideString, "File name."),
    opt("ExportType", PlcImageExportType, "Type of the export."),
  action("ImexExportImageFromLiveStream"), kChannel, opt("Destination", TPlcResourceID, "Export destination set up in the host; left out: the default destination."),
    opt("FilePath", WideString, "File name."), opt("ExportType", PlcImageExportType, "Type of the export."),

group("PP Actions"),
  action("PPDeviceAlarm"), kInterfaceID, kDeviceAddress,
    req("Sensor", PPSensorKind, "Kind of sensor that raised the alarm."), opt("Cable", PPCableKind, "Sensor cable of the device the alarm is on."), req("State", PPAlarmState, "Whether the alarm is raised, cleared or a tamper alarm."),
  action("PPDeviceInput"), kInterfaceID, kDeviceAddress,
    req("Input", Int32, "Number of the input on the device, from 1."), req("Active", Bool, "The input is active."),
  action("PPDeviceOffline"), kInterfaceID, kDeviceAddress,
  action("PPDeviceOnline"), kInterfaceID, kDeviceAddress,
  action("PPInterfaceOffline"), kInterfaceID,
  action("PPInterfaceOnline"), kInterfaceID,
  action("PPQueryInterface"), kInterfaceID,
  action("PPSetDeviceOutput"), kInterfaceID, kDeviceAddress,
    req("Output", Int32, "Number of the output on the device, from 1."), req("Active", Bool, "The output is active."),
  action("PPSubcellAlarm"), kInterfaceID, kDeviceAddress,
    req("Cable", PPCableKind, "Sensor cable of the device the alarm is on."), req("Subcell", Int32, "Subcell of the sensor cable, from 1."), req("State", PPAlarmState, "Whether the alarm is raised, cleared or a tamper alarm."),
  action("PPZoneAlarm"), req("ZoneID", WideString, "Zone ID."), req("InterfaceID", WideString, "Interface ID."),
    req("DeviceAddress", Int32, "Device address."), opt("Cable", PPCableKind, "Cable."), opt("Subcell", Int32, "Subcell."),
    req("State", PPAlarmState, "State."),

group("SMS Actions"),
  action("SMSCardReaderNotification"), req("ReaderID", Int32, "Card reader ID."), req("CardNo", WideString, "Number of the card shown."),
    req("RequestType", SMSRequestType, "Type of the request."), req("AccessResult", SMSAccessResult, "What the system decided for the card."),
    opt("ReaderError", SMSCardReaderError, "Error of the card reader."), kTimeStamp,
  action("SMSDoorEvent"), req("DoorID", Int32, "ID of the door in the security management system."), req("State", SMSDoorState, "State of the door."), kTimeStamp,
  action("SMSIntercomNotification"), req("IntercomID", Int32, "ID of the intercom station."), req("Information", SMSInterComInformation, "What happened at the intercom: call, answered, ended, ..."),
    kTimeStamp,
  action("SMSIONotification"), req("ContactID", Int32, "ID of the input or output in the security management system."), req("Status", SMSIOStatus, "Status of the contact."), kTimeStamp,
  action("SMSOperatorNotification"), req("Operator", WideString, "Name of the operator."),
    req("Status", SMSOperatorStatus, "Status of the operator."), kTimeStamp,
  action("SMSSystemInformation"), req("Status", SMSSystemStatus, "Status of the system."),
    opt("Description", WideString, "Optional description of the status."), kTimeStamp,
};
// clang-format on

// ---- Derived tables ----

constexpr std::size_t countRows(RowKind kind) {
  // Counts in a single pass over the table. It is called three times, once per kind, and the three
  // results are the sizes of the arrays below, so the sizes follow the table and are never typed
  // in by hand.
  std::size_t count = 0;
  // Reads as count += ((row.kind == kind) ? 1 : 0), since the comparison binds tighter than the
  // conditional and the conditional is the right side of the addition.
  for (const Row& row : kRows) count += row.kind == kind ? 1 : 0;
  return count;
}

// These three must be constants of the compile stage, because a std::array takes its size as a
// template argument. They stand before the builders for that reason.
constexpr std::size_t kGroupCount = countRows(RowKind::Group);
// The number of actions, and the size of both kEntries and kNameIndex. The static_assert below
// pins it to 353, so a row lost or added by mistake is noticed.
constexpr std::size_t kEntryCount = countRows(RowKind::Action);
// Counts uses and not definitions: a shared row such as kCamera adds one for each action that
// lists it.
constexpr std::size_t kParameterCount = countRows(RowKind::Parameter);

// First of three builders that have to run in this order: parameters, then entries that point into
// the parameters, then groups that point into the entries. This one copies the parameter rows, in
// table order, into one unbroken array, so the parameters of an action always lie next to each
// other.
constexpr auto buildParameters() {
  // The array is exactly as long as the loop below fills it, because kParameterCount counts the
  // same rows by the same test. No element keeps its initial value.
  std::array<ActionParameter, kParameterCount> parameters{};
  // Position of the next free element. It moves only on parameter rows, so it falls behind the row
  // number by the groups and actions passed so far.
  std::size_t next = 0;
  // Group and action rows are skipped and leave no mark in the result. The link between an action
  // and its parameters is thus lost here and is worked out again by buildEntries, which counts
  // rows in the same order.
  for (const Row& row : kRows)
    if (row.kind == RowKind::Parameter)
      parameters[next++] = {row.name, row.type.base, row.type.sdkName, row.optional, row.comment};
  // Returned by value at compile time; the names and comments in it are views of string literals,
  // so copying the array leaves them valid.
  return parameters;
}

// Has to be an object at namespace scope: the spans in kEntries hold its address, and a constant
// expression may only keep the address of something with static storage. The spans would not
// compile if they pointed into the local array of buildParameters.
constexpr std::array<ActionParameter, kParameterCount> kParameters = buildParameters();

// Turns each action row into an entry with a span over its part of kParameters. No search by name
// takes place; the match rests on walking the same rows in the same order as buildParameters, with
// a running offset.
constexpr auto buildEntries() {
  std::array<ActionEntry, kEntryCount> entries{};
  // Number of entries written so far, which is also the position of the next one. It ends at
  // kEntryCount.
  std::size_t entry = 0;
  // Offset in kParameters of the next action's first parameter. The first three actions have 1, 1
  // and 2 parameters, so their offsets are 0, 1 and 2, and the fourth starts at 4.
  std::size_t parameter = 0;
  // Index of the group that the current action belongs to. It must agree with the positions that
  // buildGroups gives to the groups, because ActionEntry::group is used as an index into
  // actionGroups().
  std::size_t groupIndex = 0;
  // Keeps the first group row from raising groupIndex, so that "System Actions" is group 0 and not
  // 1. The last of the 20 groups then gets 19.
  bool first = true;
  // An index and not a range-based loop, because an action has to look at the rows behind it.
  // Parameter rows are visited as well but match neither branch.
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    // A reference, so the row is not copied; the text views in it can be taken over as they are.
    const Row& row = kRows[i];
    // The group is counted when its row is met, before any of its actions, so the actions that
    // follow already see the right index.
    if (row.kind == RowKind::Group) {
      // Skipped for the first group only. This relies on the table starting with a group, which
      // rowsWellFormed() checks.
      if (!first) ++groupIndex;
      first = false;
    } else if (row.kind == RowKind::Action) {
      // Number of parameter rows directly behind the action. The scan tests the end of the table
      // before it reads a row, which matters for the last action, SMSSystemInformation: its 3
      // parameters are the last rows, so the count stops at 3 because the table ends there.
      std::size_t count = 0;
      while (i + 1 + count < std::size(kRows) && kRows[i + 1 + count].kind == RowKind::Parameter) ++count;
      // With a count of 0 the span is empty, though its pointer still marks the place where
      // parameters would be. Code must go by the span's size and never read through the pointer of
      // an action such as StopAllEvents.
      entries[entry++] = {row.name, std::span<const ActionParameter>(kParameters.data() + parameter, count),
                          groupIndex};
      // Moves past the parameters just used. A parameter row that belongs to no action would be in
      // kParameters but not be counted here, and all later entries would be shifted by one;
      // rowsWellFormed() rules that out.
      parameter += count;
    }
  }
  // Copying the entries is harmless to their spans, since these point into kParameters and not
  // into the array returned here.
  return entries;
}

// Keeps list order, in which the entries of one group are neighbours. buildGroups relies on that
// to describe a group by a start and a length, and the name index refers to entries by their
// position here.
constexpr std::array<ActionEntry, kEntryCount> kEntries = buildEntries();

// Makes one span over kEntries for each group, in a second walk over the same rows. A group is
// opened at its own row and closed at the last row before the next group, which may be an action
// or a parameter.
constexpr auto buildGroups() {
  std::array<ActionGroup, kGroupCount> groups{};
  // Counts finished groups here, unlike in buildEntries, where it rises when a new group opens.
  // While a group is open both walks have the same value, so ActionEntry::group leads to the group
  // that contains the entry.
  std::size_t groupIndex = 0;
  // Position of the open group's first entry, kept from the group's row until the group is closed.
  std::size_t firstEntry = 0;
  // Number of actions met so far, in all groups together. On a group row this equals the position
  // that the next action will get.
  std::size_t entry = 0;
  // Uses an index because the end of a group can only be seen by looking at the next row.
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    // Counted before the end of the group is handled below. Otherwise a group whose last row is an
    // action without parameters, or the only one, would miss that action.
    if (kRows[i].kind == RowKind::Action) ++entry;
    // True on the last row of a group. The test for the end of the table comes first and stops the
    // evaluation there, so kRows[i + 1] is never read past the end; it also closes the final
    // group, which has no group row after it.
    const bool groupEnds = i + 1 == std::size(kRows) || kRows[i + 1].kind == RowKind::Group;
    // Opens the group. The entry count has not moved on this row, so it is the position of the
    // group's first action.
    if (kRows[i].kind == RowKind::Group) {
      groups[groupIndex].label = kRows[i].name;
      // For the last group, "SMS Actions", this is 347, as 347 of the 353 actions come before its
      // 6.
      firstEntry = entry;
    }
    // Checked separately from the group row, not as its alternative, so a row could do both. With
    // the table as checked, a group row never ends its own group, because an action must follow.
    if (groupEnds) {
      // Start and length are both taken from the running count. For "SMS Actions" the count has
      // reached 353 at the last row, so the span starts at 347 and holds 353 - 347 = 6 entries.
      // The spans of the groups follow each other without gaps and cover all entries.
      groups[groupIndex].entries = std::span<const ActionEntry>(kEntries.data() + firstEntry, entry - firstEntry);
      // Moves on only after the span is stored, since label and entries of one group must land in
      // the same element. After the last row the value equals kGroupCount and is not used again.
      ++groupIndex;
    }
  }
  // As with the entries, the spans point to the namespace-scope array kEntries, so they outlast
  // this local array.
  return groups;
}

// Last of the three tables, because it holds the address of kEntries. Its order is the order of
// the group rows, which is also the list order that callers see.
constexpr std::array<ActionGroup, kGroupCount> kGroups = buildGroups();

// Entry positions sorted by a name order: the index that FindAction searches.
constexpr auto sortedPositions(auto less) {
  // Two-byte positions are enough: the largest is 352, and the type reaches 65535.
  std::array<std::uint16_t, kEntryCount> index{};
  // Starts with the positions in list order, 0, 1, 2 and so on up to 352. Sorting then only
  // rearranges them, so each entry stays in the index exactly once.
  for (std::size_t i = 0; i < kEntryCount; ++i) index[i] = static_cast<std::uint16_t>(i);
  // Sorts positions by the names they refer to and leaves kEntries alone, which has to keep list
  // order for the groups. std::sort may run at compile time since C++20. It gives equal names no
  // fixed order, which does no harm as namesUniqueIgnoringCase() excludes them. The passed order
  // must be a strict one: less(x, x) has to be false.
  std::sort(index.begin(), index.end(), [&](std::uint16_t a, std::uint16_t b) { return less(kEntries[a].name, kEntries[b].name); });
  // Element k is the position in kEntries of the name that comes k-th in the given order. To get
  // the name back, go through kEntries[index[k]].
  return index;
}

// Built with nameIndexLess, and a search in it has to use that same order. A binary search that
// compares in any other way, for example without regard to case, could step past a name that is in
// the table.
constexpr std::array<std::uint16_t, kEntryCount> kNameIndex = sortedPositions(nameIndexLess);

// ---- Facts the compiler checks ----

constexpr bool rowsWellFormed() {
  // The first row must be a group because both builders assume it: an action before it would be
  // given group index 0 without being in that group's span. The size is tested before the first
  // element is read.
  if (std::size(kRows) == 0 || kRows[0].kind != RowKind::Group) return false;
  // Stops one row early, as each step looks at the row behind. It rejects a group followed by
  // another group, and also a parameter directly behind a group row, which would have no action to
  // belong to and would shift the parameters of all later actions.
  for (std::size_t i = 0; i + 1 < std::size(kRows); ++i)  // no group without actions
    if (kRows[i].kind == RowKind::Group && kRows[i + 1].kind != RowKind::Action) return false;
  // The loop above does not test the last row as the start of a group, so that case is handled
  // here: a group row at the very end would have no actions.
  return kRows[std::size(kRows) - 1].kind != RowKind::Group;
}

// Takes any callable that accepts an entry, so each assertion below can state its condition in
// place. The lambdas passed in have no captures and run at compile time.
constexpr std::size_t countEntries(auto predicate) {
  std::size_t count = 0;
  // Goes over the finished entries and not over the rows, so the checks also cover what the
  // builders made of the table.
  for (const ActionEntry& entry : kEntries) count += predicate(entry) ? 1 : 0;
  return count;
}

// Written out because std::isalnum can't be called in a constant expression and depends on the
// locale. Letters outside ASCII, such as umlauts, are rejected.
constexpr bool isAsciiAlnum(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// The action names become parts of identifiers in generated code, "On" plus prefix plus name, so
// blanks and punctuation can't be allowed. An empty name fails on its length.
constexpr bool validActionName(std::string_view name) {
  // Both limits are reached: SetLED has 6 characters and
  // AutoBackupCapacityMonitoringFileAutoDeleted has 43. The upper one is also the width to which
  // GetActionDelphiHead pads names, so a longer name would break the alignment; raise both
  // together.
  if (name.size() < 6 || name.size() > 43) return false;
  // Only characters are checked, so a name that starts with a digit would pass. In the generated
  // head this does no harm, as "On" comes before it.
  for (char c : name)
    if (!isAsciiAlnum(c)) return false;
  return true;
}

// Gives -1, 0 or 1 for before, equal and after. It serves only the check for unique names; the
// search index has its own order.
constexpr int compareIgnoringCase(std::string_view a, std::string_view b) {
  // Changes A to Z only and leaves other characters as they are, which is enough because
  // validActionName allows nothing but ASCII letters and digits. std::tolower can't be used in a
  // constant expression.
  const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
  // Runs to the end of the shorter name at most, so neither text is read past its end. The first
  // pair that differs decides.
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return lower(a[i]) < lower(b[i]) ? -1 : 1;
  // Reached when one name is the start of the other, or both are equal. The shorter one comes
  // first: KillEvent with 9 characters comes before KillEventByID with 13, so the result is -1.
  // Only equal lengths give 0.
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Sorts first, so that equal names end up next to each other and one pass over neighbours is
// enough: 352 comparisons instead of the 62128 pairs of 353 names. This keeps the work of the
// compiler small.
constexpr bool namesUniqueIgnoringCase() {
  // Needs its own order without regard to case. In kNameIndex, names that differ only in case need
  // not be neighbours, so checking that index could overlook a pair.
  const auto index = sortedPositions([](std::string_view a, std::string_view b) { return compareIgnoringCase(a, b) < 0; });
  // Compares each position with the next, so it ends one before the last to stay within the index.
  for (std::size_t i = 0; i + 1 < kEntryCount; ++i)
    if (compareIgnoringCase(kEntries[index[i]].name, kEntries[index[i + 1]].name) == 0) return false;
  // Only reached when no two neighbours are equal, and in sorted order that means no two names at
  // all.
  return true;
}

// Looks at every use of the type in the catalog, shared rows included. It also returns true when
// the type isn't used at all; that case is caught by everyBaseTypeUsed().
constexpr bool neverOptional(BaseType base) {
  for (const ActionParameter& parameter : kParameters)
    if (parameter.baseType == base && parameter.optional) return false;
  return true;
}

// Makes sure that no enumerator of BaseType is left without a parameter that uses it, so removing
// the last use of a type does not go unnoticed.
constexpr bool everyBaseTypeUsed() {
  // Runs over the values 0 to 13. It depends on the enumerators being numbered without gaps and on
  // SdkType being the last one; a new base type has to be inserted before SdkType, or this loop
  // won't see it.
  for (int base = 0; base <= static_cast<int>(BaseType::SdkType); ++base) {
    bool used = false;
    // Keeps the result true once a use is found. The loop goes on to the end, which costs only
    // compile time.
    for (const ActionParameter& parameter : kParameters) used = used || parameter.baseType == static_cast<BaseType>(base);
    if (!used) return false;
  }
  return true;
}

// Does the same for the SDK types, using the names from the VLM_SDK_TYPES list. A type that no row
// mentions any more has to be taken out of that list.
constexpr bool everySdkTypeUsed() {
  for (std::string_view name : kSdkTypeNames) {
    bool used = false;
    // Compares texts, because a finished parameter keeps only the name of its SDK type. Parameters
    // of a built-in type have an empty text here and match none of the names.
    for (const ActionParameter& parameter : kParameters) used = used || parameter.sdkType == name;
    if (!used) return false;
  }
  return true;
}

// Tells whether at least one parameter of this SDK type is mandatory. The answer is false both for
// a type used only as optional and for one not used at all, so optionalOnlyTypesAre needs
// everySdkTypeUsed() beside it.
constexpr bool hasMandatoryUse(std::string_view sdkType) {
  for (const ActionParameter& parameter : kParameters)
    if (parameter.sdkType == sdkType && !parameter.optional) return true;
  return false;
}

// Exactly these SDK types occur only as optional parameters.
constexpr bool optionalOnlyTypesAre(std::initializer_list<std::string_view> expected) {
  // Goes over all SDK types and not just the listed ones, so a type that becomes optional-only
  // through a change in the table is noticed even if nobody touched the list.
  for (std::string_view name : kSdkTypeNames) {
    // Finds the type's name in the expected list by its text, so the spelling and case must be
    // those used in VLM_SDK_TYPES.
    const bool listed = std::find(expected.begin(), expected.end(), name) != expected.end();
    // A type must be either listed or have a mandatory use, and not both or neither. ADArea is
    // listed and has no mandatory use, so it passes; PlcDayNightMode is not listed and is
    // mandatory in CameraDayNightMode, so it passes too. If the two values are equal, the list and
    // the table disagree.
    if (listed == hasMandatoryUse(name)) return false;
  }
  return true;
}

// The builders are evaluated before this line, so a table in bad order may first show up as
// another error further up. This message names the cause and is the one to look at first.
static_assert(rowsWellFormed(), "the table starts with a group and every group holds actions");
// Fixed by hand on purpose, as is the next number: a wrong row kind or a lost line would otherwise
// just give a smaller catalog. Adding a group means changing this number and the comments in the
// header that quote it.
static_assert(kGroupCount == 20);
// Has to be changed with every action added or removed, together with the places in the header
// that state 353.
static_assert(kEntryCount == 353);
// Counts actions with a media channel of any name, optional ones included, so those with kCamera
// and kOptChannel are part of the 177. A parameter given the wrong type by mistake shows up here.
static_assert(countEntries([](const ActionEntry& e) { return e.hasLocalChannel(); }) == 177);
// Counts the actions with an empty parameter list, such as CaseOpened or LenelRefreshNames. A
// parameter row deleted from an action that had just one would raise the number and stop the
// build.
static_assert(countEntries([](const ActionEntry& e) { return e.parameters.empty(); }) == 19);
// Together with the next line this says that 22 is the exact maximum: no action has more and at
// least one reaches it. Code that reserves room for 22 parameters depends on the first half.
static_assert(countEntries([](const ActionEntry& e) { return e.parameters.size() > 22; }) == 0);
// NPRRecognition is the action that has 22, from Channel to XMLInfo. If it loses a parameter, the
// range "0 to 22" in the header has to be brought down as well.
static_assert(countEntries([](const ActionEntry& e) { return e.parameters.size() == 22; }) >= 1);
// Counts the names that break the rule and expects none. The message repeats the limits of
// validActionName, so change both together.
static_assert(countEntries([](const ActionEntry& e) { return !validActionName(e.name); }) == 0,
              "action names are 6 to 43 ASCII letters and digits");
// Stricter than the lookup needs, as FindAction respects case. It also means that a hint found
// without regard to case can't stand for two different actions.
static_assert(namesUniqueIgnoringCase(), "action names are unique, also without regard to case");
// The code for these three types need not provide an optional form, and this line keeps that true.
// Adding an opt(...) row with one of them means writing that form first and only then relaxing the
// check.
static_assert(neverOptional(BaseType::Guid) && neverOptional(BaseType::EventTypeID) &&
              neverOptional(BaseType::VideoResultDataSet));
// Keeps the type lists and the table in step: each type named in BaseType or VLM_SDK_TYPES has at
// least one parameter behind it.
static_assert(everyBaseTypeUsed() && everySdkTypeUsed());
// These ten types need only the optional form, and all other SDK types have at least one mandatory
// use. When a row switches between req and opt, a name may have to be added or removed here.
static_assert(optionalOnlyTypesAre({"ADArea", "LenelAccessResult", "LenelEventID", "LenelEventType", "PlcClientType",
                                    "PlcPelvanxProcessSize", "SMSCardReaderError", "TrafficDirection", "VMDCycle",
                                    "VMDGroup"}));

}  // namespace

// The arrays are local to this source file, and these three functions are the way to reach them
// from elsewhere. The span refers to constant data with static storage, so callers may keep it and
// need not copy it, and it can be used at any time, even during the start of the program.
std::span<const ActionGroup> actionGroups() { return kGroups; }

// In the same order as the spans of the groups, so an entry found through its group is the very
// same object as the one found here. Pointers to entries can therefore be compared, and
// subtracting the start of the span gives the position in the list.
std::span<const ActionEntry> actionEntries() { return kEntries; }

// Gives positions in actionEntries() and not entries, sorted by nameIndexLess. To look up a name,
// search this span with that order and take actionEntries()[position]; the position itself also
// serves as the rank in list order.
std::span<const std::uint16_t> actionNameIndex() { return kNameIndex; }

}  // namespace vlm
