//
// VlmActionsTypes - the types of the parameters of the host's actions
//
// Actions are the messages that the parts of the recording system exchange: each has a name and
// typed parameters. The action handlers of a plugin (TPluginActionDispatcher) receive the
// parameters in these types.
//
unit VlmActionsTypes;

{$Z4}

interface

uses VlmDBI;

type
  // ---- Enumerations ----

  ABCapacityWarning = (abcwNormal, abcwLow, abcwCritical);
  ADArea = (adaWhole, adaUpper, adaLower, adaLeft, adaRight);
  DigitalInputState = (disLow, disHigh, disUnknown);
  DigitalOutputState = (dosOff, dosOn, dosToggle);
  ZetraClientVCAType = (zcvtNone, zcvtMotion, zcvtTracking, zcvtCounting);
  ZetraSceneAlarmReason = (zsarUnknown, zsarIntrusion, zsarLoitering, zsarLeftObject, zsarRemovedObject);
  IODeviceType = (iodtUnknown, iodtInput, iodtOutput, iodtCombined);
  IPSwitchOps = (ipsoPowerOff, ipsoPowerOn, ipsoReset);
  LenelAccessResult = (larGranted, larDenied, larUnknown);
  LenelEventID = (leidNone, leidDoorForced, leidDoorHeldOpen, leidInvalidBadge);
  LenelEventType = (letSystem, letAccess, letAlarm, letFire, letIntrusion);
  PPAlarmState = (ppasIdle, ppasAlarm, ppasTamper, ppasFault);
  PPCableKind = (ppckUnknown, ppckCableA, ppckCableB);
  PPSensorKind = (ppskUnknown, ppskFence, ppskBuried, ppskMicrowave);
  PlcBacklightMode = (pblmOff, pblmOn, pblmAuto);
  PlcBackupFormat = (pbfNative, pbfMpeg4, pbfH264, pbfJpeg);
  PlcClientType = (pctUnknown, pctViewer, pctSetup, pctService);
  PlcDatabaseRing = (pdrPermanent, pdrAlarm, pdrBackup, pdrEvent);
  PlcDatabaseStatus = (pdsOk, pdsDegraded, pdsFailed);
  PlcDayNightMode = (pdnmDay, pdnmNight, pdnmAuto);
  PlcExportAbort = (peaCancel, peaError, peaTimeout);
  PlcExportMarker = (pemStart, pemEnd);
  PlcExportSuccess = (pesSuccess, pesPartial, pesFailed);
  PlcFRCNotification = (pfrcnStarted, pfrcnStopped, pfrcnFailed);
  PlcImageExportType = (pietJpeg, pietBitmap, pietPng);
  PlcLpsStatus = (plpsOk, plpsNoFix, plpsError);
  PlcMessageCode = (pmcUnknown, pmcConnectionLost, pmcConnectionRestored, pmcDeviceError, pmcConfigurationError);
  PlcMessageSource = (pmsUnknown, pmsServer, pmsPlugin, pmsDevice);
  PlcNPRRestriction = (pnprrNone, pnprrAllowed, pnprrDenied);
  PlcPelvanxCounterType = (ppctIn, ppctOut, ppctOccupancy);
  PlcPelvanxExceedingDirection = (ppedUpwards, ppedDownwards);
  PlcPelvanxObjectClass = (ppocUnknown, ppocPerson, ppocVehicle, ppocBicycle);
  PlcPelvanxObjectStatus = (pposAppeared, pposMoving, pposStopped, pposDisappeared);
  PlcPelvanxProcessSize = (pppsSmall, pppsMedium, pppsLarge);
  PlcPOSStatus = (ppstOk, ppstOffline, ppstError);
  PlcPluginError = (ppeNone, ppeInitialisation, ppeConnection, ppeInternal);
  PlcPluginState = (pplsStopped, pplsStarting, pplsRunning, pplsStopping);
  PlcPumpStatus = (ppsIdle, ppsFuelling, ppsFinished, ppsError);
  PlcResourceChangeKind = (prckAdded, prckChanged, prckRemoved);
  PlcResourceKind = (prkNone, prkMediaChannel, prkParameterSet, prkProfile, prkScene, prkMap, prkDestination);
  PlcSceneStoreModificationType = (pssmtAdded, pssmtChanged, pssmtRemoved);
  PlcSkidataControl = (pscOpen, pscClose, pscLock, pscUnlock);
  PlcSkidataMsgCodeEntry = (psmeAccepted, psmeRejected, psmeExpired);
  PlcSkidataMsgCodeExit = (psmxAccepted, psmxRejected, psmxUnpaid);
  PlcSkidataMsgCodeTransaction = (psmtPaid, psmtCancelled, psmtFailed);
  PlcTunnelAlarmReason = (ptarUnknown, ptarSmoke, ptarStoppedVehicle, ptarWrongWay, ptarPedestrian);
  PlcViewerAlarmPlayMode = (pvapmLive, pvapmReplay, pvapmLiveAndReplay);
  PlcViewerAlarmQueueSelection = (pvaqsFirst, pvaqsLast, pvaqsNext, pvaqsPrevious);
  PlcViewerAlarmState = (pvasNew, pvasPresented, pvasConfirmed, pvasRemoved);
  PlcViewerPlayMode = (pvpmStop, pvpmPlay, pvpmPlayBackward, pvpmPause, pvpmFastForward, pvpmFastBackward, pvpmLive);
  SMSAccessResult = (smsarGranted, smsarDenied, smsarUnknown);
  SMSCardReaderError = (smscreNone, smscreOffline, smscreTamper);
  SMSDoorState = (smsdsClosed, smsdsOpen, smsdsHeldOpen, smsdsForced);
  SMSIOStatus = (smsioOff, smsioOn, smsioFault);
  SMSInterComInformation = (smsiciCall, smsiciAnswered, smsiciEnded);
  SMSOperatorStatus = (smsosLoggedOff, smsosLoggedOn, smsosAway);
  SMSRequestType = (smsrtStatus, smsrtOpen, smsrtClose);
  SMSSystemStatus = (smsssOk, smsssWarning, smsssError);
  SafebagStep = (sbsOpened, sbsFilled, sbsClosed, sbsHanded);
  SystemKey = (skNone, skEnter, skEscape, skUp, skDown, skLeft, skRight);
  SystemLED = (sledPower, sledStatus, sledAlarm, sledNetwork);
  TrafficDirection = (tdUnknown, tdApproaching, tdReceding);
  UserLoginFailureCode = (ulfcUnknown, ulfcWrongPassword, ulfcUnknownUser, ulfcLocked, ulfcExpired);
  VMDCycle = (vmdcOff, vmdcSlow, vmdcNormal, vmdcFast);
  VMDGroup = (vmdgNone, vmdgGroup1, vmdgGroup2, vmdgGroup3, vmdgGroup4);
  VideoInterlaceType = (vitProgressive, vitInterlaced, vitFieldsEven, vitFieldsOdd);
  VideoSensorKind = (vskNone, vskVMD, vskContrast, vskSync, vskAnalytics);
  VideoSignalNorm = (vsnUnknown, vsnPAL, vsnNTSC);
  VideoSignalType = (vstUnknown, vstAnalog, vstDigital);
  ZoomDirection = (zdIn, zdOut, zdStop);

  // ---- Records ----

  // Identifies a media channel (camera) of the recording system
  TPlcMediaChannelID = record
    id           : Int64;    // Global ID of the media channel
    localChannel : Cardinal; // Number of the channel on the device that supplies it
  end;

  // Identifies a named resource of the setup (parameter set, profile, scene, ...)
  TPlcResourceID = record
    kind : PlcResourceKind;              // Kind of the resource
    name : array[0..127] of WideChar;    // Name of the resource, zero terminated
  end;

  // Identifies a type of event of the setup
  TPlcEventTypeID = record
    id : Int64;
  end;

  // A rectangle in a video picture, relative to the picture size (0.0 to 1.0)
  TPlcRect = record
    left   : Double;
    top    : Double;
    right  : Double;
    bottom : Double;
  end;

  // One result of a video analysis
  TPlcVideoResultDataSet = record
    resultID   : Int64;    // ID of the result
    resultType : Integer;  // Kind of the result, as the analysis defines it
    confidence : Double;   // 0.0 to 1.0
    area       : TPlcRect; // Where the result was found
  end;

  // ---- Pointer types of optional parameters ----

  PWChar                  = PWideChar;

  PTPlcMediaChannelID     = ^TPlcMediaChannelID;
  PTPlcResourceID         = ^TPlcResourceID;
  PTPlcEventTypeID        = ^TPlcEventTypeID;
  PTPlcRect               = ^TPlcRect;
  PTPlcVideoResultDataSet = ^TPlcVideoResultDataSet;
  PTQLibDateTime          = PQLibDateTime;

  PABCapacityWarning = ^ABCapacityWarning;
  PADArea = ^ADArea;
  PDigitalInputState = ^DigitalInputState;
  PDigitalOutputState = ^DigitalOutputState;
  PZetraClientVCAType = ^ZetraClientVCAType;
  PZetraSceneAlarmReason = ^ZetraSceneAlarmReason;
  PIODeviceType = ^IODeviceType;
  PIPSwitchOps = ^IPSwitchOps;
  PLenelAccessResult = ^LenelAccessResult;
  PLenelEventID = ^LenelEventID;
  PLenelEventType = ^LenelEventType;
  PPPAlarmState = ^PPAlarmState;
  PPPCableKind = ^PPCableKind;
  PPPSensorKind = ^PPSensorKind;
  PPlcBacklightMode = ^PlcBacklightMode;
  PPlcBackupFormat = ^PlcBackupFormat;
  PPlcClientType = ^PlcClientType;
  PPlcDatabaseRing = ^PlcDatabaseRing;
  PPlcDatabaseStatus = ^PlcDatabaseStatus;
  PPlcDayNightMode = ^PlcDayNightMode;
  PPlcExportAbort = ^PlcExportAbort;
  PPlcExportMarker = ^PlcExportMarker;
  PPlcExportSuccess = ^PlcExportSuccess;
  PPlcFRCNotification = ^PlcFRCNotification;
  PPlcImageExportType = ^PlcImageExportType;
  PPlcLpsStatus = ^PlcLpsStatus;
  PPlcMessageCode = ^PlcMessageCode;
  PPlcMessageSource = ^PlcMessageSource;
  PPlcNPRRestriction = ^PlcNPRRestriction;
  PPlcPelvanxCounterType = ^PlcPelvanxCounterType;
  PPlcPelvanxExceedingDirection = ^PlcPelvanxExceedingDirection;
  PPlcPelvanxObjectClass = ^PlcPelvanxObjectClass;
  PPlcPelvanxObjectStatus = ^PlcPelvanxObjectStatus;
  PPlcPelvanxProcessSize = ^PlcPelvanxProcessSize;
  PPlcPOSStatus = ^PlcPOSStatus;
  PPlcPluginError = ^PlcPluginError;
  PPlcPluginState = ^PlcPluginState;
  PPlcPumpStatus = ^PlcPumpStatus;
  PPlcResourceChangeKind = ^PlcResourceChangeKind;
  PPlcResourceKind = ^PlcResourceKind;
  PPlcSceneStoreModificationType = ^PlcSceneStoreModificationType;
  PPlcSkidataControl = ^PlcSkidataControl;
  PPlcSkidataMsgCodeEntry = ^PlcSkidataMsgCodeEntry;
  PPlcSkidataMsgCodeExit = ^PlcSkidataMsgCodeExit;
  PPlcSkidataMsgCodeTransaction = ^PlcSkidataMsgCodeTransaction;
  PPlcTunnelAlarmReason = ^PlcTunnelAlarmReason;
  PPlcViewerAlarmPlayMode = ^PlcViewerAlarmPlayMode;
  PPlcViewerAlarmQueueSelection = ^PlcViewerAlarmQueueSelection;
  PPlcViewerAlarmState = ^PlcViewerAlarmState;
  PPlcViewerPlayMode = ^PlcViewerPlayMode;
  PSMSAccessResult = ^SMSAccessResult;
  PSMSCardReaderError = ^SMSCardReaderError;
  PSMSDoorState = ^SMSDoorState;
  PSMSIOStatus = ^SMSIOStatus;
  PSMSInterComInformation = ^SMSInterComInformation;
  PSMSOperatorStatus = ^SMSOperatorStatus;
  PSMSRequestType = ^SMSRequestType;
  PSMSSystemStatus = ^SMSSystemStatus;
  PSafebagStep = ^SafebagStep;
  PSystemKey = ^SystemKey;
  PSystemLED = ^SystemLED;
  PTrafficDirection = ^TrafficDirection;
  PUserLoginFailureCode = ^UserLoginFailureCode;
  PVMDCycle = ^VMDCycle;
  PVMDGroup = ^VMDGroup;
  PVideoInterlaceType = ^VideoInterlaceType;
  PVideoSensorKind = ^VideoSensorKind;
  PVideoSignalNorm = ^VideoSignalNorm;
  PVideoSignalType = ^VideoSignalType;
  PZoomDirection = ^ZoomDirection;

implementation

end.
