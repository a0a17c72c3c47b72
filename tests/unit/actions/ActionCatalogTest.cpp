// The catalog's content: its groups and entries, the entries that the documentation gives in
// full, and every fact that holds for the catalog as a whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "actions/ActionCatalog.h"
#include "base/Text.h"

namespace vlm {
namespace {

// Cuts at each comma followed by a space. "A, B" gives "A" from position 0 and, with the comma
// found at 1, "B" from position 3. An empty list gives one empty name rather than none.
std::vector<std::string> splitNames(std::string_view list) {
  std::vector<std::string> names;
  std::size_t start = 0;
  // The end itself is a permitted start: "A, " leaves start at 3, equal to the size, and adds an
  // empty last name. A stray separator at the end of a list thus shows up as a wrong count instead
  // of passing unnoticed.
  while (start <= list.size()) {
    const std::size_t comma = list.find(", ", start);
    // With no further comma the length is npos, which takes the whole rest; the break below then
    // ends the loop before start is computed from npos.
    names.emplace_back(list.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 2;
  }
  return names;
}

// ---- The groups and their entries, as documented ----

struct DocumentedGroup {
  // Compared with the catalog's label in full, including the word "Actions" at its end.
  const char* label;
  // Stated separately from the names so that it checks both sides: the names split from the text
  // and the catalog's entries must each come to this number.
  std::size_t count;
  // One text made of adjacent literals, which the language joins without anything between them.
  // Each literal but the last of a group must therefore end in a comma and a space, or two names
  // run together and the count is off by one.
  const char* names;
};

// The order of groups and of names is itself under test, so a new action belongs at its documented
// place. That place is not always the alphabetical one: ChangeZetraParameterSet stands before
// ChangePelvanxParameterSet. The counts add up to 353, the total that other tests here state as a
// number, so a change to one count means changing those as well.
const DocumentedGroup kDocumentedGroups[] = {
    {"System Actions", 41,
     "BlockingFilterActivate, BlockingFilterDeactivate, CustomAction, DatabaseRecordingInfoRing, "
     "DatabaseRecordingInfoTotal, DatabaseStarted, EventRecordingChanged, EventStarted, EventStopped, "
     "FRCNotification, QUILMalarm, InfoEvent, IPSwitchOperation, KillAllEvents, KillEvent, "
     "KillEventByID, LiveCheck, RedundantPowerFailure, RedundantPowerOk, SetClock, SetupChanged, "
     "SetupUploadProgress, SetWatchdog, SMRPViewerCleared, SMRPViewerConnected, SMTPMailSend, "
     "StartEvent, StopAllEvents, StopEvent, StopEventByID, SystemError, SystemInfo, "
     "SystemSettingsChanged, SystemStarted, SystemTerminating, SystemWarning, TransferBinaryBuffer, "
     "TransferBinaryChannelBuffer, UserLogin, UserLoginFailed, UserLogout"},
    {"Video Actions", 55,
     "ActivateExternalProcess, ChangeADParameterSet, ChangeCameraProfile, ChangeCPAParameterSet, "
     "ChangeZetraParameterSet, ChangePelvanxParameterSet, ChangeVMDParameterSet, ChannelError, "
     "ChannelInfo, ChannelLiveCheck, ChannelWarning, CPAMeasurement, ZetraAnalyticsLiveCheck, "
     "ZetraDualSensorAlarm, ZetraDualSensorAlarmFinished, ZetraSceneAlarm, ZetraSceneAlarmFinished, "
     "ZetraKPXAlarm, ZetraKPXAlarmFinished, IASSettingsChanged, IPCameraRawCommand, "
     "IPCamFailoverNotification, IPCamFailoverRestore, MakeCPAReferenceImage, MediaChannelSetupInfo, "
     "NPRRawData, NPRRecognition, PelvanxChannelCounter, PelvanxChannelCounterThreshold, "
     "PelvanxChannelSetCounter, PelvanxFrameRawData, PelvanxGroupCounter, "
     "PelvanxGroupCounterThreshold, PelvanxGroupSetCounter, PelvanxObjectRawData, PelvanxTunnelAlarm, "
     "SensorAlarmFinished, SensorInhibitAlarmFinished, SensorInhibitVideoAlarm, SensorVideoAlarm, "
     "SetClientVCA, SetSystemTime, SetTestPictureMode, VCASetArmed, VCAStatusAnswer, "
     "VCAStatusRequest, VideoContrastDetected, VideoContrastFailed, VideoResult, "
     "VideoSetImageBrightness, VideoSetImageContrast, VideoSetImageSaturation, VideoSourceChanged, "
     "VideoSyncDetected, VideoSyncFailed"},
    {"Audio Actions", 4,
     "ABCConnect, ABCDisconnect, ABCPlayFile, SensorAudioAlarm"},
    {"CameraControl Actions", 66,
     "AutoFocusOff, AutoFocusOn, CameraAbsolutePosition, CameraApplyProfile, CameraAreaZoom, "
     "CameraBacklightCompensationMode, CameraClearPrePosText, CameraDayNightMode, CameraLightOff, "
     "CameraLightOn, CameraManualIrisOff, CameraManualIrisOn, CameraOff, CameraOn, CameraPumpOff, "
     "CameraPumpOn, CameraRAWOutput, CameraSelectCharMode, CameraSetPrePosText, CameraSpecFuncUOff, "
     "CameraSpecFuncUOn, CameraSpecFuncVOff, CameraSpecFuncVOn, CameraSpecFuncXOff, "
     "CameraSpecFuncXOn, CameraSpecFuncYOff, CameraSpecFuncYOn, CameraStopAll, CameraTextOff, "
     "CameraTextOn, CameraTourStart, CameraTourStop, CameraVersionOff, CameraVersionOn, "
     "CameraWashOff, CameraWashOn, DefaultPosCallUp, DefaultPosClear, DefaultPosSave, FastSpeedOff, "
     "FastSpeedOn, FocusFar, FocusNear, FocusStop, IrisClose, IrisOpen, IrisStop, "
     "MoveToAbsolutePosition, MoveToAbsolutePositionEx, MoveToBySpeed, MoveToRelativePosition, "
     "MoveToRelativePositionEx, PanAuto, PanLeft, PanRight, PanStop, PrePosCallUp, PrePosClear, "
     "PrePosSave, SetCameraText, TiltDown, TiltStop, TiltUp, ZoomIn, ZoomOut, ZoomStop"},
    {"DigitalContacts Actions", 18,
     "CaseClosed, CaseOpened, DigitalInput, NQR71ResetMainboard, NQR71Temperature, NQR71WDActivate, "
     "NQR71WDDeactivate, NQR71WDTrigger, KeyPressed, KeyReleased, ResetMainboard, SetDigitalOutput, "
     "SetLED, SetLEDBlink, Temperature, WatchdogActivate, WatchdogDeactivate, WatchdogTrigger"},
    {"Device Actions", 6,
     "DeviceFound, DeviceNewFirmware, DevicePluginError, DevicePluginState, DeviceReattached, "
     "DeviceRemoved"},
    {"ATM Actions", 7,
     "ACSAccessDenied, ACSAccessGranted, ACSRawAnswer, ACSRawData, ATMRawAnswer, ATMRawData, "
     "ATMTransaction"},
    {"Backup Actions", 19,
     "AbortAllAutoBackups, AbortAutoBackup, AutoBackupCapacityMonitoringCapacityWarning, "
     "AutoBackupCapacityMonitoringFileAutoDeleted, AutoBackupCapacityMonitoringOutOfDiskSpace, "
     "AutoBackupFileDone, AutoBackupFileProgress, AutoBackupFileStarted, AutoBackupOperationDone, "
     "AutoBackupOperationStarted, AutoBackupScheduleDone, AutoBackupScheduleStarted, BackupEvent, "
     "EventBackupDone, EventBackupFileDone, EventBackupFileProgress, EventBackupFileStarted, "
     "EventBackupStarted, StartAutoBackup"},
    {"CashManagement Actions", 6,
     "SafebagClose, SafebagData, SafebagOpen, SafebagPassingOfRiskData, SafebagPassingOfRiskStart, "
     "SafebagPassingOfRiskStop"},
    {"Viewer Actions", 34,
     "VCAlarmQueueConfirm, VCAlarmQueueConfirmByInstance, VCAlarmQueueConfirmByType, "
     "VCAlarmQueueRemove, VCAlarmQueueRemoveByInstance, VCAlarmQueueRemoveByType, VCAlarmQueueSelect, "
     "VCAlarmQueueSelectByInstance, VCAlarmQueueSelectByType, VCChangeMapByName, VCChangeSceneByName, "
     "VCClearSceneByName, VCFullMode, VCSetAudioLevel, VCShowViewerText, VCStretchMode, "
     "ViewerChangeScene, ViewerClear, ViewerClearScene, ViewerClearTextOutput, ViewerConnect, "
     "ViewerConnectLive, ViewerExportPicture, ViewerJumpByTime, ViewerMaximize, ViewerPlayFromTime, "
     "ViewerPrintPicture, ViewerSelect, ViewerSetPlayMode, ViewerShowAlarmByInstance, "
     "ViewerShowAlarmByKey, ViewerShowAlarmByType, ViewerSyncAudioAndVideo, ViewerTextOutput"},
    {"ViewerNotification Actions", 9,
     "ImageExportNotification, SceneStoreModification, VCAlarmQueueNotification, VCMapChanged, "
     "VCSceneChanged, ViewerCleared, ViewerConnected, ViewerPlayModeChanged, ViewerSelectionChanged"},
    {"POS Actions", 8,
     "BarcodeData, FillingPumpStatus, InterfaceRawAnswer, InterfaceRawData, POSData, POSStatus, "
     "TerminalArticleData, TerminalPaymentData"},
    {"RemoteExport Actions", 7,
     "CancelExport, ExportFinished, ExportProgress, InitializeRemoteExport, SetExportMarker, "
     "StartRemoteExport, StartSceneStore"},
    {"SkiData Actions", 5,
     "SkidataControl, SkidataDeviceEvent, SkidataEntry, SkidataExit, SkidataTransaction"},
    {"LPS Actions", 2,
     "LPSPositionData, LPSQueryPosition"},
    {"Logistic Actions", 8,
     "VLMSVehicleAccessDenied, VLMSVehicleAccessExpired, VLMSVehicleAccessGranted, "
     "VLMSVehicleAccessPending, LogBarcodeData, LogBarcodeDataLPS, LogBarcodeID, LogNPRRecognition"},
    {"Lenel Actions", 36,
     "LenelAccessEvent, LenelAlarmInput, LenelAlarmInputResponse, LenelAlarmOutput, "
     "LenelAlarmOutputResponse, LenelAlarmPanel, LenelAlarmPanelResponse, LenelFireEvent, "
     "LenelGenericEvent, LenelIntercomEvent, LenelIntrusionArea, LenelIntrusionAreaResponse, "
     "LenelIntrusionDoor, LenelIntrusionDoorResponse, LenelIntrusionZone, LenelIntrusionZoneOutput, "
     "LenelIntrusionZoneOutputResponse, LenelIntrusionZoneResponse, LenelOffBoardRelayOutput, "
     "LenelOffBoardRelayOutputResponse, LenelOnBoardRelayOutput, LenelOnBoardRelayOutputResponse, "
     "LenelRawData, LenelReader, LenelReaderInput1, LenelReaderInput1Response, LenelReaderInput2, "
     "LenelReaderInput2Response, LenelReaderOutput1, LenelReaderOutput1Response, LenelReaderOutput2, "
     "LenelReaderOutput2Response, LenelReaderResponse, LenelRefreshNames, LenelSecurityEvent, "
     "LenelVideoEvent"},
    {"Imex Actions", 6,
     "ImexCapacityFileAutoDeleted, ImexCapacityOutOfDiskSpace, ImexCapacityWarning, "
     "ImexExportEventImage, ImexExportImageFromDB, ImexExportImageFromLiveStream"},
    {"PP Actions", 10,
     "PPDeviceAlarm, PPDeviceInput, PPDeviceOffline, PPDeviceOnline, PPInterfaceOffline, "
     "PPInterfaceOnline, PPQueryInterface, PPSetDeviceOutput, PPSubcellAlarm, PPZoneAlarm"},
    {"SMS Actions", 6,
     "SMSCardReaderNotification, SMSDoorEvent, SMSIntercomNotification, SMSIONotification, "
     "SMSOperatorNotification, SMSSystemInformation"},
};

// Compares the catalog with the table position by position, so a missing, extra or misplaced entry
// fails here. A wrong order is reported at the first position that differs and at those shifted by
// it.
TEST(ActionCatalog, GroupsAndEntriesStandInTheDocumentedOrder) {
  const auto groups = actionGroups();
  // Must stop the test on a mismatch, since the loop uses the catalog's index to read the
  // documented table.
  ASSERT_EQ(groups.size(), std::size(kDocumentedGroups));
  for (std::size_t g = 0; g < groups.size(); ++g) {
    const DocumentedGroup& documented = kDocumentedGroups[g];
    // Adds the group's label to the failures below, which would otherwise show just two differing
    // names or numbers.
    SCOPED_TRACE(documented.label);
    EXPECT_EQ(groups[g].label, documented.label);
    const std::vector<std::string> names = splitNames(documented.names);
    // Checks the table against itself first. A slip in the text above is then reported as such and
    // not as a fault of the catalog.
    ASSERT_EQ(names.size(), documented.count);
    // Fatal as well, because the inner loop reads the catalog's entries by the index of the
    // documented names.
    ASSERT_EQ(groups[g].entries.size(), documented.count);
    for (std::size_t e = 0; e < names.size(); ++e) {
      EXPECT_EQ(groups[g].entries[e].name, names[e]);
      // An entry stores its group counted from 0, the same number as its position in
      // actionGroups().
      EXPECT_EQ(groups[g].entries[e].group, g);
    }
  }
}

// ---- The entries given with all their columns ----

struct DocumentedParameter {
  // Compared with its case, and at its position in the parameter list.
  const char* name;
  // The type as baseTypeName spells it. For a parameter of an SDK type that is the type's own
  // name, such as PlcDayNightMode, and no general word for SDK types.
  const char* baseType;
  bool optional;
  // Compared character by character, so a missing full stop counts: "Sterile Zone Number" has
  // none, while "Virtual Fence Number." has one.
  const char* comment;
};

// One entry with everything the catalog stores about it, as far as these tests compare it. The
// name is the key by which the test looks the entry up.
struct DocumentedEntry {
  const char* name;
  std::size_t group;  // as numbered in the documentation, from 1
  // True when one of the parameters is a TPlcMediaChannelID, wherever it stands and even if it is
  // optional: SMTPMailSend has it through its last parameter.
  bool hasLocalChannel;
  // In the order of the action's parameters; an empty list states that the action has none, as for
  // ABCDisconnect.
  std::vector<DocumentedParameter> parameters;
};

// Besides being compared in full, these entries are exempt from the fact
// NoCommentOnlyRestatesItsParameterName, because comments such as "Channel." are fixed here word
// for word. Adding an entry to this list therefore also takes its comments out of that check.
const std::vector<DocumentedEntry> kTellingEntries = {
    {"ABCDisconnect", 3, false, {
    }},
    {"ABCConnect", 3, false, {
        {"Address", "wchar_t", false, "Address of the remote server."},
    }},
    {"ABCPlayFile", 3, false, {
        {"FileID", "__int64", false, "File ID."},
        {"FileName", "wchar_t", false, "Name of the file."},
        {"AutoRepeat", "bool", false, "Repeat file automatically"},
    }},
    {"ACSAccessDenied", 7, false, {
        {"ACSName", "wchar_t", false, "ACS name."},
        {"ACSNo", "__int32", true, "ACS no."},
        {"Account", "__int64", true, "Account no."},
        {"BankCode", "__int64", true, "Bank code."},  // the name spelt right
        {"CardNo", "wchar_t", true, "Card no."},
        {"TimeStamp", "TQLibDateTime", true, "Time stamp."},
        {"Reason", "__int32", true, "Reason."},
    }},
    {"CameraDayNightMode", 4, true, {
        {"Camera", "TPlcMediaChannelID", false, "PTZ head."},
        {"Mode", "PlcDayNightMode", false, "Day/night mode."},
    }},
    {"CameraAbsolutePosition", 4, true, {
        {"Camera", "TPlcMediaChannelID", false, "PTZ head."},
        {"Updated", "bool", false, "Updated."},
        {"Alpha", "double", false, "Alpha angle."},
        {"Beta", "double", false, "Beta angle."},
        {"Zoom", "double", false, "Zoom value."},
        {"Focus", "double", false, "Focus value."},
    }},
    {"ChannelError", 2, true, {
        {"Channel", "TPlcMediaChannelID", false, "Channel."},
        {"SensorType", "VideoSensorKind", true, "Sensor type."},
        {"Source", "PlcMessageSource", false, "Source of the message."},
        {"Message", "PlcMessageCode", false, "Kind of the message."},
        {"WindowsError", "__int32", true, "Optional Windows error code."},
        {"Description", "wchar_t", true, "Optional description of the message."},
        {"XMLInfo", "char", true, "Optional additional info (usually as XML string)."},
    }},
    {"CancelExport", 13, false, {
        {"ExportID", "GUID", false, "Export GUID."},
        {"AbortFlag", "PlcExportAbort", false, "Abort flag."},
    }},
    {"ChangeADParameterSet", 2, true, {
        {"Channel", "TPlcMediaChannelID", false, "Channel."},
        {"ParameterSet", "TPlcResourceID", false, "The name of the new AD parameter set."},
    }},
    {"SMTPMailSend", 1, true, {
        {"Subject", "wchar_t", false, "Mail subject."},
        {"To", "wchar_t", false, "Mail recipients."},
        {"Cc", "wchar_t", false, "Carbon copy recipients."},
        {"Body", "wchar_t", false, "Mail body."},
        {"Channel", "TPlcMediaChannelID", true, "Channel."},
    }},
    {"PPZoneAlarm", 19, false, {
        {"ZoneID", "wchar_t", false, "Zone ID."},
        {"InterfaceID", "wchar_t", false, "Interface ID."},
        {"DeviceAddress", "__int32", false, "Device address."},
        {"Cable", "PPCableKind", true, "Cable."},
        {"Subcell", "__int32", true, "Subcell."},
        {"State", "PPAlarmState", false, "State."},
    }},
    {"ImexExportEventImage", 18, false, {
        {"EventID", "__int64", false, "Instance ID of the event."},
        {"TypeID", "TPlcEventTypeID", false, "Type of the event."},
        {"Destination", "TPlcResourceID", true, "Destination."},
        {"FilePath", "wchar_t", true, "File name."},
    }},
    {"FillingPumpStatus", 12, false, {
        {"TerminalName", "wchar_t", false, "Terminal name."},
        {"TimeStamp", "TQLibDateTime", false, "Time stamp."},
        {"PumpNo", "__int32", false, "Pump no."},
        {"Status", "PlcPumpStatus", false, "Status."},
        {"Amount", "double", true, "Amount."},
        {"Price", "double", true, "Price."},
        {"Details", "wchar_t", true, "Details."},
    }},
    {"ZetraKPXAlarm", 2, true, {
        {"Channel", "TPlcMediaChannelID", false, "Channel."},
        {"SterileZoneNumber", "__int32", true, "Sterile Zone Number"},
        {"VirtualFenceNumber", "__int32", true, "Virtual Fence Number."},
        {"AlarmGroup", "__int32", true, "Used to group different Zones or fences to the same level."},
        {"TrackID", "__int32", true, "Internal Track ID."},
        {"AlarmArea", "TPlcRect", true, "Alarm area."},
    }},
};

// Looks each entry up by name, so the order of the list above does not matter. The fatal checks
// leave the whole test: after a missing entry or a wrong parameter count, the entries further down
// are not compared in that run.
TEST(ActionCatalog, TellingEntriesAreExactlyAsDocumented) {
  for (const DocumentedEntry& documented : kTellingEntries) {
    SCOPED_TRACE(documented.name);
    const ActionEntry* entry = FindAction(documented.name);
    // The pointer is dereferenced from the next line on, so a name that is not found has to end
    // the test here.
    ASSERT_NE(entry, nullptr);
    // The documentation counts groups from 1 and the catalog from 0: CancelExport is documented in
    // group 13 and stored with 12.
    EXPECT_EQ(entry->group + 1, documented.group);
    EXPECT_EQ(entry->hasLocalChannel(), documented.hasLocalChannel);
    // Both lists are read with one index below, which needs equal lengths.
    ASSERT_EQ(entry->parameters.size(), documented.parameters.size());
    for (std::size_t i = 0; i < documented.parameters.size(); ++i) {
      const ActionParameter& parameter = entry->parameters[i];
      const DocumentedParameter& expected = documented.parameters[i];
      EXPECT_EQ(parameter.name, expected.name);
      // The parameter's name is added to the message because the trace names just the action, and
      // several of its parameters may share a type.
      EXPECT_EQ(baseTypeName(parameter), expected.baseType) << parameter.name;
      EXPECT_EQ(parameter.optional, expected.optional) << parameter.name;
      EXPECT_EQ(parameter.comment, expected.comment) << parameter.name;
    }
  }
}

// The lookup neither trims, nor ignores case, nor accepts a beginning of a name; whatever is not
// an exact name, the empty text included, gives a null pointer.
TEST(ActionCatalog, FindActionMatchesTheWholeNameWithItsCase) {
  const ActionEntry* zoomIn = FindAction("ZoomIn");
  ASSERT_NE(zoomIn, nullptr);
  EXPECT_EQ(zoomIn->name, "ZoomIn");
  EXPECT_EQ(FindAction("zoomin"), nullptr);
  EXPECT_EQ(FindAction(" ZoomIn"), nullptr);
  EXPECT_EQ(FindAction("ZoomIn "), nullptr);
  EXPECT_EQ(FindAction("Zoom"), nullptr);
  EXPECT_EQ(FindAction(""), nullptr);
  // Compares addresses, not contents: the lookup must return the catalog's own entry and no copy.
  // It would also fail for the second of two entries with the same name if the lookup returned the
  // first.
  for (const ActionEntry& entry : actionEntries()) EXPECT_EQ(FindAction(entry.name), &entry) << entry.name;
}

// Covers the flat list of names and the sorting of a selection into the order of that list.
TEST(ActionCatalog, NamesInListOrderAndSortedIntoIt) {
  const std::vector<std::string> names = allActionNames();
  // Fatal because front() and back() need a list that is not empty. The two names checked are the
  // first of the first group and the last of the last group.
  ASSERT_EQ(names.size(), 353u);
  EXPECT_EQ(names.front(), "BlockingFilterActivate");
  EXPECT_EQ(names.back(), "SMSSystemInformation");
  // Six names go in and three come out: the repeated ABCConnect is kept once, while NoSuchAction
  // and the wrongly cased "zoomin" are dropped without an error. The result follows the groups
  // (System, Audio, CameraControl), not the alphabet, which would put ABCConnect first.
  EXPECT_EQ(sortInCatalogOrder({"ABCConnect", "ZoomIn", "BlockingFilterActivate", "ABCConnect", "NoSuchAction",
                                "zoomin"}),
            (std::vector<std::string>{"BlockingFilterActivate", "ABCConnect", "ZoomIn"}));
  // Every name in reverse must come back as the original list, so the sorting holds for the whole
  // catalog and not just for the few names above.
  std::vector<std::string> reversed(names.rbegin(), names.rend());
  EXPECT_EQ(sortInCatalogOrder(reversed), names);
}

// The hints are for mistyped names. The second argument limits how many are returned, and the best
// match comes first.
TEST(ActionCatalog, ClosestNamesHintAtTheIntendedAction) {
  // A difference in case alone still finds the name, unlike in FindAction, which rejects "zoomin".
  EXPECT_EQ(closestActionNames("zoomin", 1), std::vector<std::string>{"ZoomIn"});
  const std::vector<std::string> hint = closestActionNames("CameraDayNight", 3);
  // Guards the access to the first hint. What the second and third hints are is left open, so the
  // ranking may change behind the first place.
  ASSERT_EQ(hint.size(), 3u);
  EXPECT_EQ(hint[0], "CameraDayNightMode");
  // One letter is missing here, the "i" of Blink. SetLED is a near name as well, but the longer
  // one must win.
  EXPECT_EQ(closestActionNames("SetLEDBlnk", 2).front(), "SetLEDBlink");
  // The two ends of the limit: 0 gives nothing, and a limit above the catalog's size gives every
  // name once the 353 are used up, even for a text that resembles none of them.
  EXPECT_TRUE(closestActionNames("x", 0).empty());
  EXPECT_EQ(closestActionNames("x", 1000).size(), 353u);
}

// ---- Catalog-wide facts: each case names a fact and returns what contradicts it ----

const char* const kNineteenWithoutParameters[] = {
    "ABCDisconnect", "AbortAllAutoBackups", "CaseClosed", "CaseOpened", "ZetraAnalyticsLiveCheck",
    "NQR71ResetMainboard", "NQR71WDActivate", "NQR71WDDeactivate", "NQR71WDTrigger", "KillAllEvents",
    "LenelRefreshNames", "RedundantPowerFailure", "RedundantPowerOk", "ResetMainboard", "SMRPViewerCleared",
    "StopAllEvents", "WatchdogActivate", "WatchdogDeactivate", "WatchdogTrigger"};

// Names as baseTypeName returns them. The fact EveryBaseTypeIsUsed looks for each of these among
// the parameters; it does not report a type that is used but not listed here.
const char* const kBaseTypes[] = {"__int32", "__int64", "double", "bool", "GUID", "wchar_t", "char",
                                  "TQLibDateTime", "TPlcMediaChannelID", "TPlcResourceID", "TPlcEventTypeID",
                                  "TPlcRect", "TPlcVideoResultDataSet"};

// Checked in both directions by EveryListedSdkTypeIsUsedAndNoOther, so an action that brings a new
// SDK type needs the type added here and the number 70 in that fact raised.
const char* const kSdkTypes[] = {
    "ABCapacityWarning", "ADArea", "DigitalInputState", "DigitalOutputState", "ZetraClientVCAType",
    "ZetraSceneAlarmReason", "IODeviceType", "IPSwitchOps", "LenelAccessResult", "LenelEventID", "LenelEventType",
    "PPAlarmState", "PPCableKind", "PPSensorKind", "PlcBacklightMode", "PlcBackupFormat", "PlcClientType",
    "PlcDatabaseRing", "PlcDatabaseStatus", "PlcDayNightMode", "PlcExportAbort", "PlcExportMarker",
    "PlcExportSuccess", "PlcFRCNotification", "PlcImageExportType", "PlcLpsStatus", "PlcMessageCode",
    "PlcMessageSource", "PlcNPRRestriction", "PlcPelvanxCounterType", "PlcPelvanxExceedingDirection",
    "PlcPelvanxObjectClass", "PlcPelvanxObjectStatus", "PlcPelvanxProcessSize", "PlcPOSStatus", "PlcPluginError",
    "PlcPluginState", "PlcPumpStatus", "PlcResourceChangeKind", "PlcResourceKind", "PlcSceneStoreModificationType",
    "PlcSkidataControl", "PlcSkidataMsgCodeEntry", "PlcSkidataMsgCodeExit", "PlcSkidataMsgCodeTransaction",
    "PlcTunnelAlarmReason", "PlcViewerAlarmPlayMode", "PlcViewerAlarmQueueSelection", "PlcViewerAlarmState",
    "PlcViewerPlayMode", "SMSAccessResult", "SMSCardReaderError", "SMSDoorState", "SMSIOStatus",
    "SMSInterComInformation", "SMSOperatorStatus", "SMSRequestType", "SMSSystemStatus", "SafebagStep", "SystemKey",
    "SystemLED", "TrafficDirection", "UserLoginFailureCode", "VMDCycle", "VMDGroup", "VideoInterlaceType",
    "VideoSensorKind", "VideoSignalNorm", "VideoSignalType", "ZoomDirection"};

// Types for which no action has a mandatory parameter. They are SDK types from the list above, and
// a first mandatory use of one makes ExactlyTenTypesOccurOnlyAsOptionalParameters fail until it is
// removed here.
const char* const kOnlyOptionalTypes[] = {"ADArea", "LenelAccessResult", "LenelEventID", "LenelEventType",
                                          "PlcClientType", "PlcPelvanxProcessSize", "SMSCardReaderError",
                                          "TrafficDirection", "VMDCycle", "VMDGroup"};

// The opposite rule to the list above: a single optional parameter of one of these types is a
// contradiction.
const char* const kNeverOptionalTypes[] = {"GUID", "TPlcEventTypeID", "TPlcVideoResultDataSet"};

// Written with plain ranges instead of std::isalnum, so the result does not depend on the locale
// and a char with a negative value is simply refused.
bool isAsciiLetterOrDigit(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// A parameter name has one type across the catalog, except where the values mean different
// things; each exception says why.
struct NameWithDifferingTypes {
  // The parameter name as the catalog spells it, with its case.
  std::string_view name;
  // For the reader alone: the tests read the name and never this text.
  const char* reason;
};

// The list is kept tight from both sides. A name with several types that is missing here is
// reported, and so is a name listed here that has one type or that no parameter bears any more. An
// exception must therefore go when its reason goes.
const NameWithDifferingTypes kNamesWithDifferingTypes[] = {
    {"AccessResult", "each access control system decides with its own set of results (Lenel, SMS)"},
    {"Destination", "a path on disk for backups and capacity monitoring; an export destination set up in the host for image exports"},
    {"Error", "the kind of a plugin error in DevicePluginError; a description text in the Lenel responses"},
    {"EventID", "an instance of a host event (__int64); a Lenel event code in the Lenel events"},
    {"MessageCode", "each kind of Skidata station (entry, exit, pay station) has its own codes"},
    {"Mode", "each camera mode has its own values (backlight compensation, day/night, character mode)"},
    {"Notification", "each notifying action has its own kinds (FRC, alarm queue)"},
    {"PlayMode", "how the viewer plays a channel; how it plays an alarm back"},
    {"Reason", "each alarm or refusal has its own reasons; free text where the sender words its reason"},
    {"Sensor", "the number of a temperature sensor; the kind of a PP sensor"},
    {"State", "each kind of device has its own states (contacts, LEDs, plugins, PP alarms, doors)"},
    {"Status", "each subsystem reports its own statuses; Lenel panels report a numeric status code"},
    {"Success", "a flag for commands and backups; an export result that tells a partial export from a failed one"},
    {"Zoom", "an absolute or relative zoom position; the zoom direction while moving by speed"},
};

// ANSI parameters that carry text, ended by a zero; every other ANSI parameter is binary data
// and is followed by its length in bytes, named after it with "Size".
bool isAnsiText(std::string_view name) { return name == "XMLInfo"; }

// The words of a text in lower case, without the filler words that add nothing to a name.
std::string telling(const std::vector<std::string>& words) {
  // Words that make a comment longer without telling more. Since "no" and "number" are among them,
  // "Working place no." counts as the same as WorkingPlace.
  static const std::set<std::string> filler = {"a", "an", "the", "of", "no", "number", "optional"};
  // Joined without spaces, so it does not matter where a text is divided into words: "Time stamp"
  // and TimeStamp both become "timestamp". The order of the words does matter.
  std::string joined;
  for (const std::string& word : words)
    if (!filler.count(word)) joined += word;
  return joined;
}

std::vector<std::string> commentWords(std::string_view comment) {
  // Starts with one empty word so that back() is valid from the first character on, also for an
  // empty comment.
  std::vector<std::string> words(1);
  for (char c : comment) {
    // Letters and digits extend the current word; any other character closes it, but only if it
    // has content, so a full stop followed by a space opens one new word and not two. "Card no."
    // gives "card", "no" and a last empty word, which adds nothing when telling joins them.
    if (isAsciiLetterOrDigit(c)) words.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    else if (!words.back().empty()) words.emplace_back();
  }
  return words;
}

// "CardNo" -> card, no; "ACSName" -> acs, name; "VMDGroup" -> vmd, group.
std::vector<std::string> nameWords(std::string_view name) {
  std::vector<std::string> words;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const bool upper = name[i] >= 'A' && name[i] <= 'Z';
    // A capital starts a word after a character that is not a capital, or when a small letter
    // follows it. In "ACSName" the C and the S do neither and stay with the A; the N follows a
    // capital, but the "a" behind it makes it start "name". Digits and small letters continue the
    // current word.
    const bool startsWord = i == 0 || (upper && (!(name[i - 1] >= 'A' && name[i - 1] <= 'Z') ||
                                                 (i + 1 < name.size() && name[i + 1] >= 'a' && name[i + 1] <= 'z')));
    if (startsWord) words.emplace_back();
    // The cast keeps std::tolower defined for characters with a negative value; unlike in
    // commentWords, nothing has filtered the characters before. The first one starts a word in any
    // case, so back() has a word to extend.
    words.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
  }
  return words;
}

// True when the comment says nothing but the parameter's name ("Card no." for CardNo).
bool onlyRestatesName(std::string_view name, std::string_view comment) {
  // Both sides lose their filler words before they are compared: "Optional foreign key." and
  // ForeignKey both become "foreignkey". "Name of the file." becomes "namefile" and thus differs
  // from the "filename" of FileName.
  return telling(commentWords(comment)) == telling(nameWords(name));
}


// Every parameter of the catalog with the name of its entry.
std::vector<std::pair<std::string_view, const ActionParameter*>> allParameters() {
  // Holds views and pointers into the catalog, not copies, so the result is valid as long as the
  // catalog's entries stay where they are.
  std::vector<std::pair<std::string_view, const ActionParameter*>> all;
  for (const ActionEntry& entry : actionEntries())
    for (const ActionParameter& parameter : entry.parameters) all.emplace_back(entry.name, &parameter);
  return all;
}

// Empty when the numbers agree, otherwise for example "352 instead of 353". As an empty text means
// no contradiction, callers can simply append the result to what they have found.
std::string countMismatch(std::size_t actual, std::size_t expected) {
  return actual == expected ? "" : std::to_string(actual) + " instead of " + std::to_string(expected);
}

// A rule for the whole catalog with the code that looks for violations. Instead of using test
// macros, that code returns text, so one run can list every offending entry.
struct CatalogFact {
  // Becomes part of the test's name, so it must consist of letters and digits and occur once in
  // the list.
  const char* name;
  std::function<std::string()> contradiction;  // empty when the fact holds
};

// Each element becomes a test of its own through CatalogFactTest; a new fact needs nothing but an
// element here. Building the list merely stores the functions, and the catalog is read when the
// tests run.
const std::vector<CatalogFact> kCatalogFacts = {
    {"TwentyGroupsAndThreeHundredFiftyThreeEntries",
     [] {
       // The sum over the groups is held against the flat list as well, so an entry that is in the
       // list but in no group, or in two groups, shows up as a different total.
       std::size_t inGroups = 0;
       for (const ActionGroup& group : actionGroups()) inGroups += group.entries.size();
       return countMismatch(actionGroups().size(), 20) + countMismatch(actionEntries().size(), 353) +
              countMismatch(inGroups, 353);
     }},
    {"GroupLabelsAreAWordFollowedByActions",
     [] {
       std::string bad;
       for (const ActionGroup& group : actionGroups()) {
         const std::string_view label = group.label;
         // Cuts off the last 8 characters, the length of " Actions": "Video Actions" has 13 and
         // leaves "Video". The minimum keeps the subtraction from wrapping around for a label
         // shorter than that.
         const std::string_view word = label.substr(0, label.size() - std::min<std::size_t>(8, label.size()));
         // The space in the ending belongs to the 8 characters, so one that is still found in the
         // word means a second word or a doubled space. A label that is nothing but the ending
         // leaves an empty word and is refused too.
         if (!label.ends_with(" Actions") || word.empty() || word.find(' ') != std::string_view::npos)
           bad += std::string(label) + "; ";
       }
       return bad;
     }},
    {"OneHundredSeventySevenEntriesHaveTheLocalChannel",
     [] {
       std::size_t count = 0;
       for (const ActionEntry& entry : actionEntries()) {
         // Works the answer out from the parameters instead of relying on the entry's flag, so
         // that the two can be compared.
         const bool hasChannel = std::any_of(entry.parameters.begin(), entry.parameters.end(), [](const auto& p) {
           return baseTypeName(p) == "TPlcMediaChannelID";
         });
         // Leaves at the first entry whose flag disagrees, because the total below would mean
         // little then.
         if (hasChannel != entry.hasLocalChannel()) return std::string(entry.name) + ": flag does not follow the parameters";
         count += hasChannel ? 1 : 0;
       }
       return countMismatch(count, 177);
     }},
    {"ExactlyTheNineteenDocumentedEntriesHaveNoParameters",
     [] {
       // Compared as sets, so the order in which the names are listed above does not matter.
       std::set<std::string> expected(std::begin(kNineteenWithoutParameters), std::end(kNineteenWithoutParameters));
       std::set<std::string> actual;
       for (const ActionEntry& entry : actionEntries())
         if (entry.parameters.empty()) actual.emplace(entry.name);
       std::string bad;
       // Both differences are reported separately: an action that has lost its parameters or was
       // added without them, and a listed action that has gained some or no longer exists.
       for (const std::string& name : actual)
         if (!expected.count(name)) bad += name + " has none; ";
       for (const std::string& name : expected)
         if (!actual.count(name)) bad += name + " has some; ";
       // The set merges repeated names, so a name listed twice would leave it with 18 and be
       // noticed here.
       return bad + countMismatch(expected.size(), 19);
     }},
    {"ParameterListsAreZeroToTwentyTwoLongWithOneOfTwentyTwo",
     [] {
       // The maximum is enough for the range, since a size cannot be below zero: the fact holds
       // when some entry has 22 parameters and none has more.
       std::size_t longest = 0;
       for (const ActionEntry& entry : actionEntries()) longest = std::max(longest, entry.parameters.size());
       return countMismatch(longest, 22);
     }},
    {"EveryBaseTypeIsUsed",
     [] {
       // Also collects the names of SDK types, which do no harm because just the names in
       // kBaseTypes are looked up in it.
       std::set<std::string_view> used;
       for (const auto& [entry, parameter] : allParameters()) used.insert(baseTypeName(*parameter));
       std::string bad;
       for (const char* type : kBaseTypes)
         if (!used.count(type)) bad += std::string(type) + " unused; ";
       return bad;
     }},
    {"EveryListedSdkTypeIsUsedAndNoOther",
     [] {
       std::set<std::string_view> listed(std::begin(kSdkTypes), std::end(kSdkTypes));
       std::set<std::string_view> used;
       // Counts the set and not the array, so a type written twice in the list gives a number
       // below 70.
       std::string bad = countMismatch(listed.size(), 70);
       for (const auto& [entry, parameter] : allParameters()) {
         // Other parameters have no SDK type name; without this line their empty names would be
         // reported as not listed.
         if (parameter->baseType != BaseType::SdkType) continue;
         used.insert(parameter->sdkType);
         // Reported once for each use and with the action's name, so an unlisted type leads
         // straight to the actions that have it.
         if (!listed.count(parameter->sdkType)) bad += std::string(entry) + " uses " + std::string(parameter->sdkType) + "; ";
       }
       for (std::string_view type : listed)
         if (!used.count(type)) bad += std::string(type) + " unused; ";
       return bad;
     }},
    {"ExactlyTenTypesOccurOnlyAsOptionalParameters",
     [] {
       std::set<std::string_view> used;
       // A type in `used` but not in this set has optional uses alone. One mandatory parameter
       // anywhere in the catalog is enough to bring it in.
       std::set<std::string_view> mandatory;
       for (const auto& [entry, parameter] : allParameters()) {
         used.insert(baseTypeName(*parameter));
         if (!parameter->optional) mandatory.insert(baseTypeName(*parameter));
       }
       const std::set<std::string_view> expected(std::begin(kOnlyOptionalTypes), std::end(kOnlyOptionalTypes));
       std::string bad = countMismatch(expected.size(), 10);
       // Goes through the types in use, so a listed type that no parameter has would not be
       // noticed here; EveryListedSdkTypeIsUsedAndNoOther reports that case, as the ten are SDK
       // types.
       for (std::string_view type : used) {
         const bool optionalOnly = !mandatory.count(type);
         if (optionalOnly && !expected.count(type)) bad += std::string(type) + " has no mandatory use; ";
         if (!optionalOnly && expected.count(type)) bad += std::string(type) + " has a mandatory use; ";
       }
       return bad;
     }},
    {"ANameHasOneTypeUnlessItsMeaningDiffers",
     [] {
       std::map<std::string_view, std::set<std::string_view>> typesOfName;
       // Gathers the distinct types for each name across the actions, so a hundred parameters of
       // one name and type still count as one type.
       for (const auto& [entry, parameter] : allParameters()) typesOfName[parameter->name].insert(baseTypeName(*parameter));
       std::set<std::string_view> excepted;
       for (const NameWithDifferingTypes& exception : kNamesWithDifferingTypes) excepted.insert(exception.name);
       std::string bad;
       for (const auto& [name, types] : typesOfName) {
         // For example, a Channel that was a TPlcMediaChannelID in one action and an __int32 in
         // another would be reported with 2 types, as the name is not excepted.
         if (types.size() > 1 && !excepted.count(name)) bad += std::string(name) + " has " + std::to_string(types.size()) + " types; ";
         if (types.size() == 1 && excepted.count(name)) bad += std::string(name) + " is excepted but has one type; ";
       }
       // The loop above sees names that occur in the catalog; this one finds exceptions left over
       // after a parameter was renamed or removed.
       for (std::string_view name : excepted)
         if (!typesOfName.count(name)) bad += std::string(name) + " is excepted but no parameter has it; ";
       return bad;
     }},
    {"NoCommentOnlyRestatesItsParameterName",
     [] {
       // Comments of these actions must stay as documented even where they merely repeat the name,
       // as "Channel." does for ChannelError.
       std::set<std::string_view> keptAsGiven;
       for (const DocumentedEntry& entry : kTellingEntries) keptAsGiven.insert(entry.name);
       std::string bad;
       for (const auto& [entry, parameter] : allParameters())
         if (!keptAsGiven.count(entry) && onlyRestatesName(parameter->name, parameter->comment))
           bad += std::string(entry) + "." + std::string(parameter->name) + ": \"" + std::string(parameter->comment) + "\"; ";
       return bad;
     }},
    {"BinaryDataComesWithItsLength",
     [] {
       std::string bad;
       for (const ActionEntry& entry : actionEntries()) {
         for (std::size_t i = 0; i < entry.parameters.size(); ++i) {
           const ActionParameter& data = entry.parameters[i];
           // Leaves the ANSI parameters that are not text; wide strings are of another base type
           // and need no length.
           if (data.baseType != BaseType::AnsiString || isAnsiText(data.name)) continue;
           const std::string where = std::string(entry.name) + "." + std::string(data.name);
           // Has to come before the access to the next parameter, which does not exist for the
           // last one.
           if (i + 1 == entry.parameters.size()) {
             bad += where + " has no length; ";
             continue;
           }
           const ActionParameter& size = entry.parameters[i + 1];
           // A parameter "Data" must be followed directly by an __int32 "DataSize". Both must be
           // optional or both mandatory, so that an action cannot carry data without its length or
           // a length without data.
           if (size.name != std::string(data.name) + "Size" || size.baseType != BaseType::Int32 ||
               size.optional != data.optional)
             bad += where + " is not followed by its length; ";
         }
       }
       return bad;
     }},
    {"BinaryBuffersAreTheAnsiParametersThatAreNotText",
     [] {
       std::string bad;
       for (const ActionEntry& entry : actionEntries())
         for (std::size_t i = 0; i < entry.parameters.size(); ++i) {
           const ActionParameter& parameter = entry.parameters[i];
           // Works out the expected answer with the same rule as the fact above and compares it
           // with isBinaryBuffer for every parameter, so a wrong yes and a wrong no are both
           // found.
           const bool binary = parameter.baseType == BaseType::AnsiString && !isAnsiText(parameter.name);
           if (isBinaryBuffer(entry, i) != binary)
             bad += std::string(entry.name) + "." + std::string(parameter.name) + "; ";
         }
       return bad;
     }},
    {"GuidEventTypeAndVideoResultAreNeverOptional",
     [] {
       std::string bad;
       // Tries each parameter against the three types; at most one can match, so a parameter is
       // reported once at most.
       for (const auto& [entry, parameter] : allParameters())
         for (const char* type : kNeverOptionalTypes)
           if (baseTypeName(*parameter) == type && parameter->optional)
             bad += std::string(entry) + "." + std::string(parameter->name) + "; ";
       return bad;
     }},
    {"NamesAreSixToFortyThreeAsciiLettersAndDigits",
     [] {
       std::string bad;
       for (const ActionEntry& entry : actionEntries())
         if (entry.name.size() < 6 || entry.name.size() > 43 ||
             !std::all_of(entry.name.begin(), entry.name.end(), isAsciiLetterOrDigit))
           bad += std::string(entry.name) + "; ";
       return bad;
     }},
    {"LongestAndShortestNamesAreTheDocumentedOnes",
     [] {
       // Gathers names of exactly the limit lengths, which tells the shortest and longest names
       // only together with the length check of the fact before.
       std::vector<std::string> shortest;
       std::vector<std::string> longest;
       for (const ActionEntry& entry : actionEntries()) {
         if (entry.name.size() == 6) shortest.emplace_back(entry.name);
         if (entry.name.size() == 43) longest.emplace_back(entry.name);
       }
       // The catalog gives TiltUp and ZoomIn (CameraControl) before SetLED (DigitalContacts);
       // sorting makes the comparison independent of the order of the groups.
       std::sort(shortest.begin(), shortest.end());
       std::string bad;
       // The shortest names must be exactly these three, whereas for the longest it is enough that
       // the documented one is among them.
       if (shortest != std::vector<std::string>{"SetLED", "TiltUp", "ZoomIn"}) bad += "shortest names differ; ";
       // AutoBackupCapacityMonitoringFileAutoDeleted is 43 characters long, too.
       if (std::find(longest.begin(), longest.end(), "AutoBackupCapacityMonitoringCapacityWarning") == longest.end())
         bad += "AutoBackupCapacityMonitoringCapacityWarning is not among the longest";
       return bad;
     }},
    {"NamesAreUniqueAlsoWithoutRegardToCase",
     [] {
       // Keyed by the name in lower case. Inserting a key that is already there fails, and the
       // later of the two entries is reported.
       std::map<std::string, std::string_view> seen;
       std::string bad;
       for (const ActionEntry& entry : actionEntries())
         if (!seen.emplace(toLowerAscii(entry.name), entry.name).second) bad += std::string(entry.name) + "; ";
       return bad;
     }},
    {"ParametersHaveIdentifierNamesUniqueInTheirEntryAndOneLineComments",
     [] {
       std::string bad;
       for (const ActionEntry& entry : actionEntries()) {
         // Begins anew for each entry: two actions may both have a Channel, but one action may not
         // have it twice, not even in a different case.
         std::set<std::string> names;
         for (const ActionParameter& parameter : entry.parameters) {
           const std::string_view name = parameter.name;
           // The test for an empty name comes first and protects the access to its first
           // character. An underscore is refused too, although C++ would allow it.
           const bool identifier = !name.empty() && std::all_of(name.begin(), name.end(), isAsciiLetterOrDigit) &&
                                   !(name[0] >= '0' && name[0] <= '9');
           const bool oneLine = !parameter.comment.empty() && parameter.comment.find_first_of("\r\n") == std::string_view::npos;
           // True when exactly one of two things holds: the base type is SdkType, or the SDK
           // type's name is empty. An SDK type without a name fails, and so does an __int32 that
           // carries one.
           const bool typed = (parameter.baseType == BaseType::SdkType) != parameter.sdkType.empty();
           // The name is inserted last and just when the other conditions hold, so a parameter
           // with several faults is still reported once.
           if (!identifier || !oneLine || !typed || !names.insert(toLowerAscii(name)).second)
             bad += std::string(entry.name) + "." + std::string(name) + "; ";
         }
       }
       return bad;
     }},
};

// Tests the helper behind NoCommentOnlyRestatesItsParameterName on fixed pairs, since that fact
// would also pass if the helper never recognised anything.
TEST(ActionCatalog, ACommentThatOnlyRestatesItsNameIsRecognised) {
  struct Case {
    const char* name;
    const char* comment;
    bool restates;
  };
  // The true cases cover capitals in a row (ACSName), filler in the comment alone (ForeignKey,
  // WorkingPlace) and filler on both sides (CardNo, SterileZoneNumber). The false ones need one
  // telling word more, as "Progress in percent." has, other words, or another order, as "Name of
  // the file." has.
  const Case cases[] = {
      {"Channel", "Channel.", true},
      {"TimeStamp", "Time stamp.", true},
      {"CardNo", "Card no.", true},
      {"ACSName", "ACS name.", true},
      {"VMDGroup", "VMD group.", true},
      {"ForeignKey", "Optional foreign key.", true},
      {"WorkingPlace", "Working place no.", true},
      {"SterileZoneNumber", "Sterile Zone Number", true},
      {"FileName", "Name of the file.", false},
      {"Progress", "Progress in percent.", false},
      {"Speed", "Pan speed from 1 (slowest) to 100 (fastest).", false},
      {"Camera", "PTZ head.", false},
  };
  for (const Case& c : cases) EXPECT_EQ(onlyRestatesName(c.name, c.comment), c.restates) << c.name << ": " << c.comment;
}

// GoogleTest finds this function through the namespace of its argument, so it has to stay in the
// same one as CatalogFact. Without it, a failing test would print the raw bytes of the parameter.
void PrintTo(const CatalogFact& value, std::ostream* out) { *out << value.name; }

// Needs no members: it ties the parameter type to the name that TEST_P and the instantiation below
// refer to.
class CatalogFactTest : public ::testing::TestWithParam<CatalogFact> {};

// Comparing with an empty text, instead of testing for emptiness, makes the failure message show
// the whole list of contradictions.
TEST_P(CatalogFactTest, Holds) { EXPECT_EQ(GetParam().contradiction(), ""); }

// The last argument names each test after its fact instead of its index, as in
// ActionCatalog/CatalogFactTest.Holds/EveryBaseTypeIsUsed, so a single fact can be run with a
// filter and keeps its name when others are inserted before it.
INSTANTIATE_TEST_SUITE_P(ActionCatalog, CatalogFactTest, ::testing::ValuesIn(kCatalogFacts),
                         [](const ::testing::TestParamInfo<CatalogFact>& info) { return info.param.name; });

}  // namespace
}  // namespace vlm
