#pragma once
/// Request codes of ACTIONDLL, the program's one entry point for the action libraries
/// (see ActionLibrary.h for the call, the ValueBuffer and the results). Shared by the program,
/// which serves them, and by the libraries, which send them. Every code is named here once.
///
/// The high 16 bits name the family: 0x0 program, 0x1 machine facts and module registration,
/// 0x2 activation, TuneWare blocks, identities and item-name lists, 0x3 supervision objects,
/// functions and dialog descriptors, 0x4 data items, 0x5 the teeth-test board.
/// Input shapes are noted as: empty {0, null}; empty-or-int {0 or -1, null}; int {-1, int*};
/// block {n > 0, bytes}; text {n > 0, bytes ending in NUL}; "item" means the request passes the
/// buffer to the data item's own operation, which checks it.

#include <cstdint>

// Family 0x0: program and document.
inline constexpr uint32_t REQ_START_FOLDER = 0x00000;             ///< empty -> text
inline constexpr uint32_t REQ_DOCUMENTS_FOLDER = 0x00001;         ///< empty -> text
inline constexpr uint32_t REQ_DEFAULT_TUNEWARE_FOLDER = 0x00002;  ///< empty -> text
inline constexpr uint32_t REQ_HOST_VERSION = 0x00100;             ///< empty-or-int -> int major << 16 | minor
inline constexpr uint32_t REQ_HOST_LANGUAGE = 0x00101;            ///< empty-or-int -> int language id
inline constexpr uint32_t REQ_OS_CODE = 0x00102;                  ///< empty-or-int -> int system version code (5 here)
inline constexpr uint32_t REQ_ACCESS_LEVEL = 0x00200;             ///< int right index, replaced in place by its level
inline constexpr uint32_t REQ_USER_POSSESSOR = 0x00202;           ///< empty -> text: the user's possessor

// Family 0x1: machine facts and module registration.
inline constexpr uint32_t REQ_DATA_SECURITY_HIGH = 0x10000;  ///< empty-or-int -> int state bit 27; the libraries' "TuneWare open"
inline constexpr uint32_t REQ_TUNEWARE_FOLDER = 0x10001;     ///< empty -> text
inline constexpr uint32_t REQ_TUNEWARE_PATH = 0x10002;       ///< empty -> text
inline constexpr uint32_t REQ_SYSTEM_FILE_NAME = 0x10010;    ///< empty -> text
inline constexpr uint32_t REQ_LINK_STATE = 0x10020;          ///< empty-or-int -> int link word, -1 not connected
inline constexpr uint32_t REQ_STATE_TEXT = 0x10021;          ///< int state code (consumed) -> text
inline constexpr uint32_t REQ_MACHINE_NAME = 0x10022;        ///< empty -> text
inline constexpr uint32_t REQ_MACHINE_CLOCK = 0x10023;       ///< empty-or-int -> int machine clock in ms
inline constexpr uint32_t REQ_MODULE_SET_BITS = 0x11000;     ///< int mask (consumed), name = module; ORs the mask
inline constexpr uint32_t REQ_MODULE_CLEAR_BITS = 0x11001;   ///< int mask (consumed), name = module; ANDs the mask

// Family 0x2: activation, TuneWare blocks and identities, item-name lists.
inline constexpr uint32_t REQ_MACHINE_ACTIVATE = 0x20000;           ///< int: 1 lock, 3 lock with a TuneWare, 0 unlock
inline constexpr uint32_t REQ_GET_SYSTEM_SOFTWARE = 0x20010;        ///< empty -> block
inline constexpr uint32_t REQ_GET_APPLICATION_SOFTWARE = 0x20011;   ///< empty -> block
inline constexpr uint32_t REQ_GET_APPLICATION_DATA = 0x20012;       ///< empty -> block
inline constexpr uint32_t REQ_PUT_SYSTEM_SOFTWARE = 0x20020;        ///< block, kept on 0
inline constexpr uint32_t REQ_PUT_APPLICATION_SOFTWARE = 0x20021;   ///< block, checked, kept on 0
inline constexpr uint32_t REQ_PUT_APPLICATION_DATA = 0x20022;       ///< block, checked, kept on 0
inline constexpr uint32_t REQ_HARDWARE_ID = 0x20030;                ///< empty -> int
inline constexpr uint32_t REQ_SYSTEM_ID = 0x20031;                  ///< empty -> int
inline constexpr uint32_t REQ_FIRMWARE_ID = 0x20032;                ///< empty -> int
inline constexpr uint32_t REQ_GROUP_ID = 0x20033;                   ///< empty -> int
inline constexpr uint32_t REQ_SOFTWARE_ID = 0x20034;                ///< empty -> int
inline constexpr uint32_t REQ_LANGUAGE_ID = 0x20035;                ///< empty -> int
inline constexpr uint32_t REQ_LANGUAGE_LIST = 0x20036;              ///< empty -> block of int32
inline constexpr uint32_t REQ_ITEM_NAMES = 0x20040;                 ///< empty -> block of NUL-ended names
inline constexpr uint32_t REQ_ITEM_NAMES_SYS = 0x20041;             ///< origin 0
inline constexpr uint32_t REQ_ITEM_NAMES_USR = 0x20042;             ///< origin 1
inline constexpr uint32_t REQ_ITEM_NAMES_FNC = 0x20043;             ///< origin 2
inline constexpr uint32_t REQ_ITEM_NAMES_GRP = 0x20044;             ///< origin 3
inline constexpr uint32_t REQ_ITEM_NAMES_DYN = 0x20045;             ///< origin 4
inline constexpr uint32_t REQ_ITEM_NAMES_VRT = 0x20046;             ///< origin 5
inline constexpr uint32_t REQ_CONSTANT = 0x20050;                   ///< empty, name = constant -> int
inline constexpr uint32_t REQ_REGISTER_FIRMWARE_ID = 0x20100;       ///< empty -> int
inline constexpr uint32_t REQ_REGISTER_GROUP_ID = 0x20101;          ///< empty -> int
inline constexpr uint32_t REQ_REGISTER_SOFTWARE_ID = 0x20102;       ///< empty -> int
inline constexpr uint32_t REQ_GET_IMPORT_SOURCE = 0x20110;          ///< empty -> block
inline constexpr uint32_t REQ_PUT_IMPORT_RESULT = 0x20120;          ///< block, checked, kept on 0

// Family 0x3: supervision objects, functions and dialog descriptors, named by the call's name.
inline constexpr uint32_t REQ_SUP_LEVEL_A_OK = 0x30000;          ///< empty-or-int -> int
inline constexpr uint32_t REQ_SUP_LEVEL_B_OK = 0x30001;          ///< empty-or-int -> int
inline constexpr uint32_t REQ_SUP_LEVEL_C_OK = 0x30002;          ///< empty-or-int -> int
inline constexpr uint32_t REQ_END_OF_ACTION = 0x30003;           ///< empty; posts the end, answers at once
inline constexpr uint32_t REQ_SUP_IS_ACTIVE = 0x30004;           ///< empty-or-int -> int
inline constexpr uint32_t REQ_SUP_SET_REQUESTED = 0x30005;       ///< int (consumed)
inline constexpr uint32_t REQ_SUP_GET_LABEL = 0x30010;           ///< empty -> text
inline constexpr uint32_t REQ_SUP_SET_LABEL = 0x30011;           ///< text (consumed)
inline constexpr uint32_t REQ_SUP_GET_HELP = 0x30012;            ///< empty -> text
inline constexpr uint32_t REQ_SUP_SET_HELP = 0x30013;            ///< text (consumed)
inline constexpr uint32_t REQ_DIALOG_SUPERVISOR_NAME = 0x30014;  ///< empty, name = descriptor -> text
inline constexpr uint32_t REQ_SUP_FUNCTION_NAME = 0x31000;       ///< empty -> text
inline constexpr uint32_t REQ_FNC_LEVEL_A_OK = 0x31001;          ///< empty-or-int -> int
inline constexpr uint32_t REQ_FNC_LEVEL_B_OK = 0x31002;          ///< empty-or-int -> int
inline constexpr uint32_t REQ_FNC_LEVEL_C_OK = 0x31003;          ///< empty-or-int -> int
inline constexpr uint32_t REQ_FNC_IS_ACTIVE = 0x31004;           ///< empty-or-int -> int
inline constexpr uint32_t REQ_FNC_SET_STATE = 0x31005;           ///< int (consumed)
inline constexpr uint32_t REQ_FNC_GET_LABEL = 0x31010;           ///< empty -> text
inline constexpr uint32_t REQ_FNC_SET_LABEL = 0x31011;           ///< text (consumed)
inline constexpr uint32_t REQ_FNC_GET_HELP = 0x31012;            ///< empty -> text
inline constexpr uint32_t REQ_FNC_SET_HELP = 0x31013;            ///< text (consumed)
inline constexpr uint32_t REQ_DLG_LEVEL1_OK = 0x32000;           ///< empty-or-int -> int
inline constexpr uint32_t REQ_DLG_LEVEL2_OK = 0x32001;           ///< empty-or-int -> int
inline constexpr uint32_t REQ_DLG_LEVEL3_OK = 0x32002;           ///< empty-or-int -> int
inline constexpr uint32_t REQ_DLG_ITEM_STATE = 0x32003;          ///< int data id, replaced by -1, 0 or 1
inline constexpr uint32_t REQ_DLG_ADD_ITEM = 0x32004;            ///< pair {data id, argument}
inline constexpr uint32_t REQ_DLG_REMOVE_ITEM = 0x32005;         ///< int data id

// Family 0x4: data items, named by the call's name (0x40002 by the id in the buffer).
inline constexpr uint32_t REQ_DAT_ID = 0x40000;                    ///< empty-or-int -> int data id
inline constexpr uint32_t REQ_DAT_KIND = 0x40001;                  ///< empty-or-int -> int kind 0 to 17
inline constexpr uint32_t REQ_DAT_NAME = 0x40002;                  ///< int data id (consumed) -> text
inline constexpr uint32_t REQ_DAT_VALUE_TYPE = 0x40003;            ///< item
inline constexpr uint32_t REQ_DAT_VALUE_VALID = 0x40004;           ///< item
inline constexpr uint32_t REQ_DAT_STATE = 0x40005;                 ///< empty-or-int -> int state & 0xEE000000
inline constexpr uint32_t REQ_DAT_SET_MARK = 0x40006;              ///< item
inline constexpr uint32_t REQ_DAT_LEVEL1_OK = 0x40010;             ///< item -> int
inline constexpr uint32_t REQ_DAT_LEVEL2_OK = 0x40011;             ///< item -> int
inline constexpr uint32_t REQ_DAT_LEVEL3_OK = 0x40012;             ///< item -> int
inline constexpr uint32_t REQ_DAT_IS_SHOWN = 0x40013;              ///< empty-or-int -> int
inline constexpr uint32_t REQ_DAT_SET_SHOWN = 0x40014;             ///< item
inline constexpr uint32_t REQ_DAT_NOTIFYING = 0x40020;             ///< empty-or-int -> int first-edit flag
inline constexpr uint32_t REQ_DAT_ATTR_EMA = 0x40021;              ///< empty-or-int -> int
inline constexpr uint32_t REQ_DAT_ATTR_RCA = 0x40022;              ///< empty-or-int -> int
inline constexpr uint32_t REQ_DAT_ATTR_EME = 0x40023;              ///< empty-or-int -> int
inline constexpr uint32_t REQ_DAT_ATTR_RCE = 0x40024;              ///< empty-or-int -> int
inline constexpr uint32_t REQ_DAT_ATTR_MSI = 0x40025;              ///< empty-or-int -> int
inline constexpr uint32_t REQ_DAT_RAW_RANGE = 0x40026;             ///< empty or {8, null} -> {8, min, max}
inline constexpr uint32_t REQ_DAT_VAR_WORD = 0x40027;              ///< empty-or-int -> int a variable's initial value
inline constexpr uint32_t REQ_DAT_ATTR_EDI = 0x40028;              ///< empty-or-int -> int
inline constexpr uint32_t REQ_DAT_ATTR_SAV = 0x40029;              ///< empty-or-int -> int
inline constexpr uint32_t REQ_DAT_GET_VALUE = 0x40030;             ///< item -> int or block
inline constexpr uint32_t REQ_DAT_GET_CELL_TEXT = 0x40031;         ///< item, int (column << 16) | row -> text
inline constexpr uint32_t REQ_DAT_SET_VALUE = 0x40032;             ///< item, the value, kept on 0
inline constexpr uint32_t REQ_DAT_LAST_STATUS = 0x40033;           ///< empty-or-int -> int
inline constexpr uint32_t REQ_DAT_STATUS_TEXT = 0x40034;           ///< item -> text
inline constexpr uint32_t REQ_DAT_COMM_ERROR = 0x40035;            ///< empty-or-int -> int, 0 no error
inline constexpr uint32_t REQ_DAT_SET_STATUS_WORD = 0x40036;       ///< item
inline constexpr uint32_t REQ_DAT_GET_VALUE_SIZE = 0x40037;        ///< item
inline constexpr uint32_t REQ_DAT_FORMAT_RAW = 0x40038;            ///< item, {8, [0, raw]} -> text
inline constexpr uint32_t REQ_DAT_REFRESH_DISPLAY = 0x40039;       ///< item
inline constexpr uint32_t REQ_DAT_REFRESH_AXIS_USERS = 0x4003A;    ///< empty
inline constexpr uint32_t REQ_DAT_STATUS_WORD = 0x4003B;           ///< empty-or-int -> int
inline constexpr uint32_t REQ_DAT_GET_TITLE = 0x40040;             ///< item -> text
inline constexpr uint32_t REQ_DAT_GET_HELP = 0x40041;              ///< item -> text
inline constexpr uint32_t REQ_DAT_SET_TITLE = 0x40042;             ///< item
inline constexpr uint32_t REQ_DAT_SET_HELP = 0x40043;              ///< item
inline constexpr uint32_t REQ_DAT_SET_ALARM_ENABLE = 0x40044;      ///< item
inline constexpr uint32_t REQ_DAT_SET_USER_FLAG = 0x40045;         ///< item, int 0 or 1
inline constexpr uint32_t REQ_DAT_GET_USER_FLAG = 0x40046;         ///< item -> int
inline constexpr uint32_t REQ_DAT_CURRENT_CELL = 0x40047;          ///< item
inline constexpr uint32_t REQ_DAT_ATTR_VUS = 0x40048;              ///< empty-or-int -> int text mode 0 to 3
inline constexpr uint32_t REQ_DAT_START_TRANSFER = 0x40050;        ///< item, int: 1 to 4 read kinds, -1 write
inline constexpr uint32_t REQ_DAT_TRANSFER_POSITION = 0x40051;     ///< item -> int offset, -1 single frame
inline constexpr uint32_t REQ_MAP_EDIT_MODAL = 0x40060;            ///< item, maps only
inline constexpr uint32_t REQ_MAP_GET_X_AXIS = 0x40061;            ///< item, maps only
inline constexpr uint32_t REQ_MAP_SET_X_AXIS = 0x40062;            ///< item, maps only
inline constexpr uint32_t REQ_MAP_GET_Y_AXIS = 0x40063;            ///< item, maps only
inline constexpr uint32_t REQ_MAP_SET_Y_AXIS = 0x40064;            ///< item, maps only
inline constexpr uint32_t REQ_MAP_EDITOR_OPEN = 0x40065;           ///< item, maps only
inline constexpr uint32_t REQ_MAP_EDITOR_IMAGE = 0x40066;          ///< item, maps only
inline constexpr uint32_t REQ_MAP_EDITOR_LINE_SCALE = 0x40067;     ///< item, maps only
inline constexpr uint32_t REQ_MAP_EDITOR_COLUMN_SCALE = 0x40068;   ///< item, maps only
inline constexpr uint32_t REQ_DAT_TEXT_OP_1 = 0x40070;             ///< item: the eight further text
inline constexpr uint32_t REQ_DAT_TEXT_OP_2 = 0x40071;             ///< operations of the item's
inline constexpr uint32_t REQ_DAT_TEXT_OP_3 = 0x40072;             ///< script interface, in order
inline constexpr uint32_t REQ_DAT_TEXT_OP_4 = 0x40073;
inline constexpr uint32_t REQ_DAT_TEXT_OP_5 = 0x40074;
inline constexpr uint32_t REQ_DAT_TEXT_OP_6 = 0x40075;
inline constexpr uint32_t REQ_DAT_TEXT_OP_7 = 0x40076;
inline constexpr uint32_t REQ_DAT_TEXT_OP_8 = 0x40077;
inline constexpr uint32_t REQ_DAT_GET_FAULT_TEXT = 0x40078;        ///< item
inline constexpr uint32_t REQ_DAT_SET_FAULT_TEXTS = 0x40079;       ///< item
inline constexpr uint32_t REQ_DAT_RESET_FAULT_TEXTS = 0x4007A;     ///< item: restores the default fault texts

// Family 0x5: the teeth-test board (2 when the machine has none).
inline constexpr uint32_t REQ_TDN_BIND = 0x50000;        ///< as the board wants
inline constexpr uint32_t REQ_TDN_OPEN_CLOSE = 0x50001;  ///< as the board wants
inline constexpr uint32_t REQ_TDN_TRY_RESULT = 0x50002;  ///< int (consumed)
inline constexpr uint32_t REQ_TDN_SET_VALUE = 0x50003;   ///< int (consumed)
inline constexpr uint32_t REQ_TDN_GET_STATE = 0x50004;   ///< empty -> int 0 or 1

/// The lowest host version the libraries accept (REQ_HOST_VERSION).
inline constexpr int32_t kMinimumHostVersion = 0x50000;
