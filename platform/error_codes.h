#pragma once
// The editor's error numbers, one list for every layer: a refused file shows
// its number in the message box ("ERROR 53:FILE NOT FOUND"), and so does the
// fatal-error box. Map makers read them there, so the numbers never change.
// A plain enum, so that a code is still the number a ServiceError carries.

namespace tessel::error {

enum Code : int {
    IllegalFunctionCall = 5,
    Overflow = 6,
    OutOfMemory = 7,
    SubscriptOutOfRange = 9,
    DivisionByZero = 11,
    TypeMismatch = 13,
    OutOfStringSpace = 14,
    BadFileNameOrNumber = 52,
    FileNotFound = 53,
    BadFileMode = 54,
    FileAlreadyOpen = 55,
    DeviceIoError = 57,
    DiskFull = 61,
    InputPastEnd = 62,
    BadFileName = 64,
    TooManyFiles = 67,
    DeviceUnavailable = 68,
    PermissionDenied = 70,
    DiskNotReady = 71,
    DiskMediaError = 72,
    PathFileAccessError = 75,
    PathNotFound = 76,
};

}  // namespace tessel::error
