/*
 * Holds the numbers and texts by which the game and the host understand each other; it has no
 * state and no code that runs. A request's number goes into `Call`, `CallWithTag` or `Ask`, and a
 * message brings a number back as its last part. The calls take a plain `int`, so requests,
 * messages, channel questions and ad requests share one range and no number may serve twice. The
 * groups follow subjects and not numbers, so search the whole struct before taking a new one.
 * `CallWithTag` fires `Called` for a number without a case and then ignores it.
 */
#pragma once

/// The vocabulary that the game and every host share. In a name, VOID is a request without an answer, RETSTR one that
/// is answered at once, and CALLBACK a message from the host or a request that a message answers.
struct NativeAction {
    // The three results travel as the value of the message that answers a dialog, between the tag
    // and the action.
    static constexpr const char* ACTION_RESULT_YES = "Y";
    static constexpr const char* ACTION_RESULT_NO = "N";
    // Answers ACTION_VOID_CALLBACK_DIALOG_OK whether the box was accepted or declined.
    static constexpr const char* ACTION_RESULT_OK = "O";
    // `DeviceLanguage` returns one of these same two words, and `WordsFor` uses its result as a
    // key in the table of words, so the spelling has to agree in all three places.
    static constexpr const char* LANGUAGE_CHINESE = "chinese";
    static constexpr const char* LANGUAGE_ENGLISH = "english";

    /// The node that the host sends its messages to.
    static constexpr const char* RECEIVER_NAME = "_ZQLibraryEngine_";
    /// Joins the tag, the value and the action of a message.
    static constexpr const char* ACTION_MESSAGE_SEPARATOR = "#$#";
    /// Follows an address that is to be opened inside the application.
    static constexpr const char* OPEN_IN_APP_MARK = "|||1";

    // Start-up and quitting
    static constexpr int ACTION_VOID_GAME_INIT_COMPLETE = 14;
    static constexpr int ACTION_VOID_REMOVE_UNUSED_TEXTURES = 15;
    // Goes both ways under one number: as a call it opens the exit prompt, and as a message it
    // tells that the prompt was accepted. Declining sends nothing.
    static constexpr int ACTION_VOID_CONFIRM_QUIT = 16;
    static constexpr int ACTION_RETSTR_BACK_PRESSED = 32;
    // Has neither VOID nor RETSTR in its name, so the naming rule does not tell which call it
    // belongs to. The same holds for 34 and 148.
    static constexpr int ACTION_BACK_WITH_NOTIFICATION = 56;
    static constexpr int ACTION_VOID_CALLBACK_PAUSE_SOUND = 94;
    static constexpr int ACTION_VOID_CALLBACK_RESUME_SOUND = 95;
    static constexpr int ACTION_RETSTR_YUVEX_ANDROID_NATIVE_VERSION = 136;
    static constexpr int ACTION_VOID_INIT_H5 = 200;

    // Links, mail and dialogs
    static constexpr int ACTION_VOID_OPENURL = 1;
    static constexpr int ACTION_VOID_SENDMAIL = 2;
    // The parameter is "title|message". The answer comes under this same number with the caller's
    // tag, so tag 7 and a yes give "7#$#Y#$#3".
    static constexpr int ACTION_VOID_CALLBACK_DIALOG_YESNO = 3;
    static constexpr int ACTION_VOID_SHOWINFO = 4;
    static constexpr int ACTION_VOID_CALLBACK_DIALOG_OK = 7;
    static constexpr int ACTION_VOID_DIALOG_SHOW_WAITING = 9;
    static constexpr int ACTION_VOID_DIALOG_HIDE_WAITING = 10;
    // Has no case beside 3 and 7. `ShowMessageBox` counts just 3 as a question, so this number
    // sent there would be answered with "O".
    static constexpr int ACTION_VOID_CALLBACK_DIALOG_3BUTTONS = 27;
    // The address is what follows the first bar: "Gift|page" opens "page", and "page" alone is
    // taken as it is.
    static constexpr int ACTION_VOID_AWARD_SHOW_DIALOG = 29;
    // Shares the case of 29. Unlike with ACTION_VOID_OPENURL, no in-app mark is taken off the
    // address.
    static constexpr int ACTION_VOID_FORPARENTS_SHOW_DIALOG = 63;
    static constexpr int ACTION_VOID_COPY_TXT = 150;

    // Rewarded videos
    static constexpr int ACTION_VOID_ADCOLONY_PLAY_VIDEO = 51;
    static constexpr int ACTION_RETSTR_ADCOLONY_IS_READY = 52;
    // Sent only after an interlude that was accepted, ahead of the stop message, with 1 as the tag
    // and an empty value.
    static constexpr int ACTION_VOID_CALLBACK_ADCOLONY_REWARD = 53;
    static constexpr int ACTION_VOID_CALLBACK_ADCOLONY_VIDEO_START = 54;
    // Sent when an interlude closes, rewarded or not. The tag tells the outcome: 1 makes
    // "1#$##$#55" and 0 makes "0#$##$#55".
    static constexpr int ACTION_VOID_CALLBACK_ADCOLONY_VIDEO_STOP = 55;

    // Banners and interstitials
    static constexpr int ACTION_VOID_SHOW_ADS = 12;
    static constexpr int ACTION_VOID_HIDE_ADS = 13;
    static constexpr int ACTION_VOID_CHARTBOOST = 31;
    static constexpr int ACTION_RETSTR_ADS_VISIBLE = 36;
    static constexpr int ACTION_VOID_PREPARE_ADS_FULLSCREEN = 41;
    static constexpr int ACTION_VOID_SHOW_ADS_FULLSCREEN = 42;
    // A question apart from ACTION_RETSTR_ADS_VISIBLE, 57 against 36; whoever needs both has to
    // ask twice.
    static constexpr int ACTION_RETSTR_ADS_REALLY_VISIBLE = 57;
    static constexpr int ACTION_VOID_CALLBACK_CB_SHOWPARENTCONTROL = 81;
    static constexpr int ACTION_VOID_CB_PARENTCONTROL_RESULT = 82;
    static constexpr int ACTION_RETSTR_GET_ADS_REAL_SIZE = 102;
    static constexpr int ACTION_RETSTR_INTERSTITIAL_READY = 118;
    static constexpr int ACTION_VOID_CALLBACK_INTERSTITIAL_START = 119;
    static constexpr int ACTION_VOID_CALLBACK_INTERSTITIAL_STOP = 120;
    static constexpr int ACTION_VOID_CALLBACK_INTERSTITIAL_FAIL = 121;
    static constexpr int ACTION_VOID_CALLBACK_ADS_CLICK = 122;
    static constexpr int ACTION_VOID_YUVEX_CROSS_INTERSTITIAL = 135;
    static constexpr int ACTION_VOID_USE_REPLACEMENT_INTERSTITIAL = 143;
    static constexpr int ACTION_VOID_CALLBACK_BANNER_START = 153;
    static constexpr int ACTION_VOID_CALLBACK_BANNER_STOP = 154;
    static constexpr int ACTION_VOID_START_BANNER = 7010;
    static constexpr int ACTION_VOID_SHOW_FLOATER_ADS = 7021;
    static constexpr int ACTION_VOID_HIDE_FLOATER_ADS = 7022;
    static constexpr int ACTION_VOID_SET_MAX_USERID = 7031;

    // Offer walls, feed lists and native ads
    static constexpr int ACTION_VOID_CALLBACK_OFFERWALL = 91;
    static constexpr int ACTION_VOID_SHOW_OFFERWALL = 92;
    static constexpr int ACTION_RETSTR_IS_OFFERWALL_READY = 93;
    static constexpr int ACTION_VOID_CHECK_OFFERWALL_REWARD = 96;
    static constexpr int ACTION_VOID_SHOW_FEEDLIST = 139;
    static constexpr int ACTION_VOID_HIDE_FEEDLIST = 140;
    static constexpr int ACTION_VOID_CALLBACK_FEEDLIST_SHOW = 141;
    static constexpr int ACTION_VOID_CALLBACK_FEEDLIST_HIDE = 142;
    static constexpr int ACTION_VOID_REPORT_NATIVE_AD_CLICK = 3004;
    static constexpr int ACTION_VOID_CALLBACK_GET_NATIVE_AD_INFO = 3005;
    // Asks at once for what 3005 leaves to a message, so this one belongs to `Ask`.
    static constexpr int ACTION_RETSTR_GET_NATIVE_AD_INFO = 3006;
    static constexpr int ACTION_VOID_REPORT_NATIVE_AD_SHOW = 3007;

    // More games
    static constexpr int ACTION_VOID_MOREGAME_SHOW_BUTTON = 19;
    static constexpr int ACTION_VOID_MOREGAME_HIDE_BUTTON = 20;
    static constexpr int ACTION_VOID_MOREGAME_UPDATE = 21;
    static constexpr int ACTION_VOID_MOREGAME_SET_FOLDER = 24;
    static constexpr int ACTION_VOID_MOREGAME_SHOW_DIALOG = 25;
    static constexpr int ACTION_VOID_CALLBACK_MOREGAME_SHOW = 68;
    static constexpr int ACTION_VOID_CALLBACK_MOREGAME_CLOSE = 69;
    static constexpr int ACTION_VOID_CALLBACK_MOREGAME_SELECTED = 70;
    static constexpr int ACTION_VOID_CALLBACK_MOREGAME_BUTTON_CLICKED = 74;
    static constexpr int ACTION_RETSTR_GET_MOREGAME_ENABLED = 79;
    static constexpr int ACTION_VOID_MOREGAME_DIALOG_SET_CLICK_CALLBACK = 83;
    static constexpr int ACTION_VOID_CALLBACK_MOREGAME_DIALOG_CLICKED = 84;
    static constexpr int ACTION_VOID_MOREGAME_DIALOG_CLICK_CONTINUE = 85;
    static constexpr int ACTION_VOID_CALLBACK_MOREGAME_DATA_READY = 144;
    // Easily taken for ACTION_VOID_MOREGAME_SHOW_BUTTON, which is 19. The two are separate
    // actions, as are 146 and the CALLBACK at 74.
    static constexpr int ACTION_VOID_MOREGAME_BUTTON_SHOW = 145;
    static constexpr int ACTION_VOID_MOREGAME_BUTTON_CLICK = 146;
    static constexpr int ACTION_VOID_TO_MINIGAME = 3003;

    // Rating
    static constexpr int ACTION_VOID_RATE_CHECK_ONSTARTUP = 22;
    static constexpr int ACTION_VOID_RATE_PROMPT = 23;
    static constexpr int ACTION_VOID_RATE_SET_CLICK_CALLBACK = 86;
    static constexpr int ACTION_VOID_CALLBACK_RATE_CLICKED = 87;
    // Handled like ACTION_VOID_RATE_PROMPT: both lead to `ShowNoStoreNotice`, and neither the
    // parameter nor the tag is passed on.
    static constexpr int ACTION_VOID_RATE_DO_RATING = 88;
    static constexpr int ACTION_VOID_FIRST_TIME_RATE = 124;
    static constexpr int ACTION_GET_PRAISE_REWARD_PARAMS = 148;

    // Pictures, sharing, camera and microphone
    static constexpr int ACTION_RETSTR_GET_ALBUM_PATH = 5;
    static constexpr int ACTION_VOID_RESCAN_ALBUM = 6;
    static constexpr int ACTION_VOID_UPLOAD_PHOTO_FACEBOOK = 8;
    static constexpr int ACTION_VOID_RESCAN_MEDIA_FILE = 17;
    static constexpr int ACTION_VOID_CALLBACK_ARCAMERA = 30;
    static constexpr int ACTION_IOS_SAVEPHOTO_TO_ALBUM = 34;
    // A request with CALLBACK in its name needs `CallWithTag` if its message is to carry the
    // caller's tag, since `Call` puts 0 there. The matching stop, 46, has no CALLBACK.
    static constexpr int ACTION_VOID_CALLBACK_TALKING_START_RECORD = 45;
    static constexpr int ACTION_VOID_TALKING_STOP_RECORD = 46;
    static constexpr int ACTION_VOID_CALLBACK_TALKING_START_PLAY = 47;
    static constexpr int ACTION_VOID_TALKING_STOP_PLAYING = 48;
    static constexpr int ACTION_VOID_IOS_SHARE_PHOTO = 71;
    static constexpr int ACTION_VOID_IOS_RICH_SHARE_PHOTO = 125;
    static constexpr int ACTION_VOID_CALLBACK_SHARE_RESULT = 999;

    // The application and its store
    static constexpr int ACTION_RETSTR_GET_THISAPP_VERSION_NAME = 18;
    static constexpr int ACTION_RETSTR_GET_ASSETS_FOLDER_FILES = 28;
    static constexpr int ACTION_RETSTR_TEMPORARY_PATH = 40;
    static constexpr int ACTION_VOID_UMENG = 43;
    static constexpr int ACTION_RETSTR_IOS_CACHE_PATH = 44;
    static constexpr int ACTION_RETSTR_GET_ANDROID_PACKAGENAME = 73;
    static constexpr int ACTION_RETSTR_GET_PLATFORM_STORE_NAME = 78;
    static constexpr int ACTION_VOID_GIFT_CODE_SHOW_DIALOG = 108;
    static constexpr int ACTION_VOID_CALLBACK_GIFT_CODE_SUCCESS = 109;
    static constexpr int ACTION_RETSTR_GET_LOCALIZED_STR = 114;
    static constexpr int ACTION_VOID_SHOW_HUAWEI_SIGNIN_BUTTON = 115;
    static constexpr int ACTION_VOID_HIDE_HUAWEI_SIGNIN_BUTTON = 116;
    static constexpr int ACTION_RETSTR_GET_YUVEX_CHANNEL_NAME = 126;
    static constexpr int ACTION_RETSTR_GET_ALL_PREFS_KEY = 147;
    static constexpr int ACTION_RETSTR_REVIEW_STATUS = 151;
    static constexpr int ACTION_VOID_CALLBACK_IS_SHORTCUT_INSTALLED = 3001;
    static constexpr int ACTION_VOID_INSTALL_SHORTCUT = 3002;

    // Scores and achievements
    static constexpr int ACTION_VOID_GAMECENTER_LOGIN = 58;
    static constexpr int ACTION_VOID_GAMECENTER_SHOW_LEADERBOARD = 59;
    static constexpr int ACTION_VOID_GAMECENTER_SHOW_ACHIEVEMENT = 60;
    static constexpr int ACTION_VOID_GAMECENTER_SUBMIT_SCORE = 61;
    static constexpr int ACTION_VOID_GAMECENTER_SUBMIT_ACHIEVEMENT = 62;

    // The device
    static constexpr int ACTION_RETSTR_GET_DEVICE_MODEL = 26;
    static constexpr int ACTION_RETSTR_GET_DEVICE_TYPE = 33;
    static constexpr int ACTION_RETSTR_GET_DEVICE_ORIENTATION = 38;
    static constexpr int ACTION_RETSTR_CHECK_NETWORK_AVAILABLE = 64;
    static constexpr int ACTION_RETSTR_GET_IFA = 65;
    static constexpr int ACTION_RETSTR_GET_MAC = 66;
    static constexpr int ACTION_RETSTR_GET_UDID = 67;
    static constexpr int ACTION_RETSTR_GET_DEVICE_OS_VERSION = 72;
    static constexpr int ACTION_RETSTR_SYSTEM_UPTIME = 80;
    static constexpr int ACTION_RETSTR_CHECK_WIFI_AVAILABLE = 104;
    static constexpr int ACTION_RETSTR_GET_IDFA_ORIGINAL = 105;
    static constexpr int ACTION_RETSTR_GET_DEVICE_OS_FULLNAME = 106;
    static constexpr int ACTION_RETSTR_GET_DEVICE_TYPE_NAME = 107;
    static constexpr int ACTION_RETSTR_GET_TIME_ZONE = 111;
    static constexpr int ACTION_RETSTR_GET_IDFV_ORIGINAL = 112;
    // Separate from CHANNEL_LANGUAGE, 1402, and it is that one which `WordsFor` asks first for the
    // language of the host's own words.
    static constexpr int ACTION_RETSTR_GET_SYSTEM_LANGUAGE = 113;
    static constexpr int ACTION_VOID_VIBRATE = 117;
    static constexpr int ACTION_VOID_UI_IMPACT_FEEDBACK = 133;
    static constexpr int ACTION_RETSTR_LOCALE_COUNTRY_CODE = 134;

    // Notifications, permissions and consent
    static constexpr int ACTION_VOID_LOCAL_NOTIFI_CLEARALL = 49;
    static constexpr int ACTION_VOID_LOCAL_NOTIFI_ADD = 50;
    static constexpr int ACTION_VOID_REGISTER_NOFITIFCATION = 123;
    static constexpr int ACTION_VOID_CALLBACK_SHOW_GDPR_DIALOG = 131;
    static constexpr int ACTION_VOID_GDPR_AD_STATUS = 132;
    static constexpr int ACTION_RETSTR_GDPR_CONSENT = 138;
    static constexpr int ACTION_RETSTR_HAS_PERMISSION = 6000;
    // The dialogs answer under the request's own number; here the request and the message have
    // two, 6001 and 6002.
    static constexpr int ACTION_VOID_REQUEST_PERMISSION = 6001;
    static constexpr int ACTION_VOID_CALLBACK_REQUEST_PERMISSION = 6002;

    // Questions to the distribution channel
    static constexpr int CHANNEL_ALLOW_STORE = 1000;
    static constexpr int CHANNEL_OPEN_STORE_ON_NETWORK_ERROR = 1001;
    static constexpr int CHANNEL_ALLOW_INFO = 1101;
    static constexpr int CHANNEL_ALLOW_LIKE_US = 1102;
    static constexpr int CHANNEL_ALLOW_CONTACT_US = 1103;
    static constexpr int CHANNEL_ALLOW_RATE_US = 1104;
    static constexpr int CHANNEL_REDEEM_CODE = 1105;
    static constexpr int CHANNEL_ALLOW_READ_BUTTON = 1106;
    static constexpr int CHANNEL_ALLOW_FOR_PARENT = 1108;
    static constexpr int CHANNEL_VIDEO_UNLOCKS_ALL_ITEMS = 1301;
    static constexpr int CHANNEL_VIDEO_UNLOCKS_GAMES = 1302;
    static constexpr int CHANNEL_FORCE_FREE_ITEM = 1303;
    // `WordsFor` looks for this answer as a key in an entry of the table. No answer, or one
    // without words there, makes it fall back on `DeviceLanguage`.
    static constexpr int CHANNEL_LANGUAGE = 1402;
    static constexpr int CHANNEL_IS_NOTCH_SCREEN = 1501;
    static constexpr int CHANNEL_NOTCH_WIDTH = 1502;

    // Requests to the ad service
    static constexpr int AD_SHOW_INTERSTITIAL = 2000;
    static constexpr int AD_SET_SWITCH = 2100;

    // Banner sizes and places
    static constexpr char ADSIZE_BANNER = '1';
    // The sizes are characters and not numbers: as an `int`, '2' is 50.
    static constexpr char ADSIZE_IAB_MRECT = '2';
    static constexpr char ADSIZE_IAB_BANNER = '3';
    static constexpr char ADSIZE_IAB_LEADERBOARD = '4';
    static constexpr char ADSIZE_BANNER_AUTO = '5';
    // The negative values name places, and their meaning depends on the axis: -1 is left for x and
    // top for y, -2 is centre for x and bottom for y.
    static constexpr int ADPOS_X_LEFT = -1;
    static constexpr int ADPOS_X_CENTER = -2;
    static constexpr int ADPOS_Y_TOP = -1;
    static constexpr int ADPOS_Y_BOTTOM = -2;
    static constexpr int ADWH_AUTO = 0;
    static constexpr int ADWH_FULLSCREEN = -1;

    // The place and the label of the host's more-games button
    static constexpr int MOREGAME_BUTTON_POS_X_RIGHT = -1;
    // Here -1 is the bottom, where ADPOS_Y_TOP is -1 as well, and for x it is the right and not
    // the left. The two sets must not be mixed.
    static constexpr int MOREGAME_BUTTON_POS_Y_BOTTOM = -1;
    // The character '0' is 48 and not zero, so a bare test of it as a condition is true.
    static constexpr char MOREGAME_TEXT_HIDE = '0';
    static constexpr char MOREGAME_TEXT_COLOR_WHITE = '1';
    static constexpr char MOREGAME_TEXT_COLOR_BLACK = '2';

    // Answers about the device's orientation
    static constexpr const char* DEVICE_ORIENTATION_UNKNOWN = "0";
    // These are texts because `Ask` answers in text. Compare the contents: `==` between two `const
    // char*` compares addresses.
    static constexpr const char* DEVICE_ORIENTATION_FACEUP = "1";
    static constexpr const char* DEVICE_ORIENTATION_FACEDOWN = "2";
    static constexpr const char* DEVICE_ORIENTATION_LandscapeLeft = "3";
    static constexpr const char* DEVICE_ORIENTATION_LandscapeRight = "4";
    static constexpr const char* DEVICE_ORIENTATION_Portrait = "5";
    static constexpr const char* DEVICE_ORIENTATION_PortraitUpsideDown = "6";
};
