//
// VlmPLCTypes.h - the types of the parameters of the host's actions
//
// Actions are the messages that the parts of the recording system exchange: each has a name and
// typed parameters. The action handlers of a plugin (PluginActionsDispatcher) receive the
// parameters in these types.
//
#ifndef VLM_PLC_TYPES_H
#define VLM_PLC_TYPES_H

#include "VlmPluginPlatform.h"
#include "VlmDBI.h"

#if !defined(_WIN32) && !defined(GUID_DEFINED)
#define GUID_DEFINED
struct GUID
{
    unsigned int   Data1;
    unsigned short Data2;
    unsigned short Data3;
    unsigned char  Data4[8];
};
#endif

namespace VlmPLC
{
    // ---- Enumerations ----

    enum ABCapacityWarning
    {
        abcwNormal   = 0,
        abcwLow      = 1,
        abcwCritical = 2
    };

    enum ADArea
    {
        adaWhole = 0,
        adaUpper = 1,
        adaLower = 2,
        adaLeft  = 3,
        adaRight = 4
    };

    enum DigitalInputState
    {
        disLow     = 0,
        disHigh    = 1,
        disUnknown = 2
    };

    enum DigitalOutputState
    {
        dosOff    = 0,
        dosOn     = 1,
        dosToggle = 2
    };

    enum ZetraClientVCAType
    {
        zcvtNone     = 0,
        zcvtMotion   = 1,
        zcvtTracking = 2,
        zcvtCounting = 3
    };

    enum ZetraSceneAlarmReason
    {
        zsarUnknown       = 0,
        zsarIntrusion     = 1,
        zsarLoitering     = 2,
        zsarLeftObject    = 3,
        zsarRemovedObject = 4
    };

    enum IODeviceType
    {
        iodtUnknown  = 0,
        iodtInput    = 1,
        iodtOutput   = 2,
        iodtCombined = 3
    };

    enum IPSwitchOps
    {
        ipsoPowerOff = 0,
        ipsoPowerOn  = 1,
        ipsoReset    = 2
    };

    enum LenelAccessResult
    {
        larGranted = 0,
        larDenied  = 1,
        larUnknown = 2
    };

    enum LenelEventID
    {
        leidNone         = 0,
        leidDoorForced   = 1,
        leidDoorHeldOpen = 2,
        leidInvalidBadge = 3
    };

    enum LenelEventType
    {
        letSystem    = 0,
        letAccess    = 1,
        letAlarm     = 2,
        letFire      = 3,
        letIntrusion = 4
    };

    enum PPAlarmState
    {
        ppasIdle   = 0,
        ppasAlarm  = 1,
        ppasTamper = 2,
        ppasFault  = 3
    };

    enum PPCableKind
    {
        ppckUnknown = 0,
        ppckCableA  = 1,
        ppckCableB  = 2
    };

    enum PPSensorKind
    {
        ppskUnknown   = 0,
        ppskFence     = 1,
        ppskBuried    = 2,
        ppskMicrowave = 3
    };

    enum PlcBacklightMode
    {
        pblmOff  = 0,
        pblmOn   = 1,
        pblmAuto = 2
    };

    enum PlcBackupFormat
    {
        pbfNative = 0,
        pbfMpeg4  = 1,
        pbfH264   = 2,
        pbfJpeg   = 3
    };

    enum PlcClientType
    {
        pctUnknown = 0,
        pctViewer  = 1,
        pctSetup   = 2,
        pctService = 3
    };

    enum PlcDatabaseRing
    {
        pdrPermanent = 0,
        pdrAlarm     = 1,
        pdrBackup    = 2,
        pdrEvent     = 3
    };

    enum PlcDatabaseStatus
    {
        pdsOk       = 0,
        pdsDegraded = 1,
        pdsFailed   = 2
    };

    enum PlcDayNightMode
    {
        pdnmDay   = 0,
        pdnmNight = 1,
        pdnmAuto  = 2
    };

    enum PlcExportAbort
    {
        peaCancel  = 0,
        peaError   = 1,
        peaTimeout = 2
    };

    enum PlcExportMarker
    {
        pemStart = 0,
        pemEnd   = 1
    };

    enum PlcExportSuccess
    {
        pesSuccess = 0,
        pesPartial = 1,
        pesFailed  = 2
    };

    enum PlcFRCNotification
    {
        pfrcnStarted = 0,
        pfrcnStopped = 1,
        pfrcnFailed  = 2
    };

    enum PlcImageExportType
    {
        pietJpeg   = 0,
        pietBitmap = 1,
        pietPng    = 2
    };

    enum PlcLpsStatus
    {
        plpsOk    = 0,
        plpsNoFix = 1,
        plpsError = 2
    };

    enum PlcMessageCode
    {
        pmcUnknown            = 0,
        pmcConnectionLost     = 1,
        pmcConnectionRestored = 2,
        pmcDeviceError        = 3,
        pmcConfigurationError = 4
    };

    enum PlcMessageSource
    {
        pmsUnknown = 0,
        pmsServer  = 1,
        pmsPlugin  = 2,
        pmsDevice  = 3
    };

    enum PlcNPRRestriction
    {
        pnprrNone    = 0,
        pnprrAllowed = 1,
        pnprrDenied  = 2
    };

    enum PlcPelvanxCounterType
    {
        ppctIn        = 0,
        ppctOut       = 1,
        ppctOccupancy = 2
    };

    enum PlcPelvanxExceedingDirection
    {
        ppedUpwards   = 0,
        ppedDownwards = 1
    };

    enum PlcPelvanxObjectClass
    {
        ppocUnknown = 0,
        ppocPerson  = 1,
        ppocVehicle = 2,
        ppocBicycle = 3
    };

    enum PlcPelvanxObjectStatus
    {
        pposAppeared    = 0,
        pposMoving      = 1,
        pposStopped     = 2,
        pposDisappeared = 3
    };

    enum PlcPelvanxProcessSize
    {
        pppsSmall  = 0,
        pppsMedium = 1,
        pppsLarge  = 2
    };

    enum PlcPOSStatus
    {
        ppstOk      = 0,
        ppstOffline = 1,
        ppstError   = 2
    };

    enum PlcPluginError
    {
        ppeNone           = 0,
        ppeInitialisation = 1,
        ppeConnection     = 2,
        ppeInternal       = 3
    };

    enum PlcPluginState
    {
        pplsStopped  = 0,
        pplsStarting = 1,
        pplsRunning  = 2,
        pplsStopping = 3
    };

    enum PlcPumpStatus
    {
        ppsIdle     = 0,
        ppsFuelling = 1,
        ppsFinished = 2,
        ppsError    = 3
    };

    enum PlcResourceChangeKind
    {
        prckAdded   = 0,
        prckChanged = 1,
        prckRemoved = 2
    };

    enum PlcResourceKind
    {
        prkNone         = 0,
        prkMediaChannel = 1,
        prkParameterSet = 2,
        prkProfile      = 3,
        prkScene        = 4,
        prkMap          = 5,
        prkDestination  = 6
    };

    enum PlcSceneStoreModificationType
    {
        pssmtAdded   = 0,
        pssmtChanged = 1,
        pssmtRemoved = 2
    };

    enum PlcSkidataControl
    {
        pscOpen   = 0,
        pscClose  = 1,
        pscLock   = 2,
        pscUnlock = 3
    };

    enum PlcSkidataMsgCodeEntry
    {
        psmeAccepted = 0,
        psmeRejected = 1,
        psmeExpired  = 2
    };

    enum PlcSkidataMsgCodeExit
    {
        psmxAccepted = 0,
        psmxRejected = 1,
        psmxUnpaid   = 2
    };

    enum PlcSkidataMsgCodeTransaction
    {
        psmtPaid      = 0,
        psmtCancelled = 1,
        psmtFailed    = 2
    };

    enum PlcTunnelAlarmReason
    {
        ptarUnknown        = 0,
        ptarSmoke          = 1,
        ptarStoppedVehicle = 2,
        ptarWrongWay       = 3,
        ptarPedestrian     = 4
    };

    enum PlcViewerAlarmPlayMode
    {
        pvapmLive          = 0,
        pvapmReplay        = 1,
        pvapmLiveAndReplay = 2
    };

    enum PlcViewerAlarmQueueSelection
    {
        pvaqsFirst    = 0,
        pvaqsLast     = 1,
        pvaqsNext     = 2,
        pvaqsPrevious = 3
    };

    enum PlcViewerAlarmState
    {
        pvasNew       = 0,
        pvasPresented = 1,
        pvasConfirmed = 2,
        pvasRemoved   = 3
    };

    enum PlcViewerPlayMode
    {
        pvpmStop         = 0,
        pvpmPlay         = 1,
        pvpmPlayBackward = 2,
        pvpmPause        = 3,
        pvpmFastForward  = 4,
        pvpmFastBackward = 5,
        pvpmLive         = 6
    };

    enum SMSAccessResult
    {
        smsarGranted = 0,
        smsarDenied  = 1,
        smsarUnknown = 2
    };

    enum SMSCardReaderError
    {
        smscreNone    = 0,
        smscreOffline = 1,
        smscreTamper  = 2
    };

    enum SMSDoorState
    {
        smsdsClosed   = 0,
        smsdsOpen     = 1,
        smsdsHeldOpen = 2,
        smsdsForced   = 3
    };

    enum SMSIOStatus
    {
        smsioOff   = 0,
        smsioOn    = 1,
        smsioFault = 2
    };

    enum SMSInterComInformation
    {
        smsiciCall     = 0,
        smsiciAnswered = 1,
        smsiciEnded    = 2
    };

    enum SMSOperatorStatus
    {
        smsosLoggedOff = 0,
        smsosLoggedOn  = 1,
        smsosAway      = 2
    };

    enum SMSRequestType
    {
        smsrtStatus = 0,
        smsrtOpen   = 1,
        smsrtClose  = 2
    };

    enum SMSSystemStatus
    {
        smsssOk      = 0,
        smsssWarning = 1,
        smsssError   = 2
    };

    enum SafebagStep
    {
        sbsOpened = 0,
        sbsFilled = 1,
        sbsClosed = 2,
        sbsHanded = 3
    };

    enum SystemKey
    {
        skNone   = 0,
        skEnter  = 1,
        skEscape = 2,
        skUp     = 3,
        skDown   = 4,
        skLeft   = 5,
        skRight  = 6
    };

    enum SystemLED
    {
        sledPower   = 0,
        sledStatus  = 1,
        sledAlarm   = 2,
        sledNetwork = 3
    };

    enum TrafficDirection
    {
        tdUnknown     = 0,
        tdApproaching = 1,
        tdReceding    = 2
    };

    enum UserLoginFailureCode
    {
        ulfcUnknown       = 0,
        ulfcWrongPassword = 1,
        ulfcUnknownUser   = 2,
        ulfcLocked        = 3,
        ulfcExpired       = 4
    };

    enum VMDCycle
    {
        vmdcOff    = 0,
        vmdcSlow   = 1,
        vmdcNormal = 2,
        vmdcFast   = 3
    };

    enum VMDGroup
    {
        vmdgNone   = 0,
        vmdgGroup1 = 1,
        vmdgGroup2 = 2,
        vmdgGroup3 = 3,
        vmdgGroup4 = 4
    };

    enum VideoInterlaceType
    {
        vitProgressive = 0,
        vitInterlaced  = 1,
        vitFieldsEven  = 2,
        vitFieldsOdd   = 3
    };

    enum VideoSensorKind
    {
        vskNone      = 0,
        vskVMD       = 1,
        vskContrast  = 2,
        vskSync      = 3,
        vskAnalytics = 4
    };

    enum VideoSignalNorm
    {
        vsnUnknown = 0,
        vsnPAL     = 1,
        vsnNTSC    = 2
    };

    enum VideoSignalType
    {
        vstUnknown = 0,
        vstAnalog  = 1,
        vstDigital = 2
    };

    enum ZoomDirection
    {
        zdIn   = 0,
        zdOut  = 1,
        zdStop = 2
    };

    // ---- Records ----

    //
    // \struct TPlcMediaChannelID
    // \brief Identifies a media channel (camera) of the recording system
    //
    struct TPlcMediaChannelID
    {
        __int64      id;            // Global ID of the media channel
        unsigned int localChannel;  // Number of the channel on the device that supplies it
    };

    //
    // \struct TPlcResourceID
    // \brief Identifies a named resource of the setup (parameter set, profile, scene, ...)
    //
    struct TPlcResourceID
    {
        PlcResourceKind kind;       // Kind of the resource
        wchar_t         name[128];  // Name of the resource, zero terminated
    };

    //
    // \struct TPlcEventTypeID
    // \brief Identifies a type of event of the setup
    //
    struct TPlcEventTypeID
    {
        __int64 id;
    };

    //
    // \struct TPlcRect
    // \brief A rectangle in a video picture, relative to the picture size (0.0 to 1.0)
    //
    struct TPlcRect
    {
        double left;
        double top;
        double right;
        double bottom;
    };

    //
    // \struct TPlcVideoResultDataSet
    // \brief One result of a video analysis
    //
    struct TPlcVideoResultDataSet
    {
        __int64  resultID;    // ID of the result
        __int32  resultType;  // Kind of the result, as the analysis defines it
        double   confidence;  // 0.0 to 1.0
        TPlcRect area;        // Where the result was found
    };
}

#endif // VLM_PLC_TYPES_H
