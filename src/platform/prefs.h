// The player's preference store: typed key-value pairs, saved to prefs.json after every change.
#pragma once

#include <filesystem>
#include <string>

namespace vt {

// Game code calls it statically from anywhere. Each key holds one type (int, float or string); reading a
// key as another type gives the caller's default, and setting it as another type replaces it.
//
// Before Open (or after Close) the store lives in memory only. Open loads <dir>/prefs.json and from then
// on every change rewrites that file atomically: the new contents go to a temporary file in the same
// directory, are synced to disk, renamed over prefs.json, and the directory is synced, so a crash or power
// cut leaves either the old file or the new one, never a torn one.
//
// File format: one JSON object, keys sorted, each value an object naming its type:
//   {"Music":{"float":0.4},"Name":{"string":"Ana"},"Stage":{"int":3}}
// Floats are written so they read back bit-identical; infinities are the strings "inf" and "-inf", and
// any NaN is "nan" (it reads back as the standard quiet NaN). Strings are UTF-8 (invalid bytes are saved
// as U+FFFD).
//
// A prefs.json that cannot be read (not a regular file, too large, not JSON, no object at the top) is
// renamed to prefs.json.damaged-<UTC time>[-n] (never deleted), an error naming the file and the fault is
// logged, and the store starts empty. A file whose top level reads but some entries do not is copied to
// that name instead; the bad entries are logged and dropped (their keys read as defaults) and every good
// entry is kept and saved back. A failed save (directory gone, disk full, read-only) logs an error once
// until a save succeeds again, keeps the value in memory, and is retried on the next change.
class Prefs {
public:
    // Replaces the whole store with the contents of <dir>/prefs.json (empty if the file is missing);
    // values set before Open are dropped. An empty dir means memory only.
    static void Open(const std::filesystem::path& dir);
    // Forgets every value and goes back to memory only; the file is left as it is.
    static void Close();
    // <dir>/prefs.json while open, else empty.
    static std::filesystem::path FilePath();

    static int GetInt(const std::string& key, int def = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float def = 0);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& def = "");
    static void SetString(const std::string& key, const std::string& value);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
};

}  // namespace vt
