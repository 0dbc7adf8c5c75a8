#include "platform/prefs.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>
#include <utility>
#include <variant>
#include <vector>

#include "platform/json.h"
#include "platform/log.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "prefs.json";
constexpr const char* kTempPrefix = "prefs.json.tmp-";
// Far above any real store (a few kilobytes), and within what the JSON layer parses.
constexpr std::uint64_t kMaxFileBytes = Json::ParseLimits{}.maxBytes;

using Value = std::variant<int, float, std::string>;

bool SameValue(const Value& a, const Value& b) {
    if (a.index() != b.index()) return false;
    // Bitwise for floats, so 0 and -0 differ and NaN equals itself.
    if (const float* fa = std::get_if<float>(&a)) {
        return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    }
    return a == b;
}

struct Store {
    std::mutex mutex;
    std::map<std::string, Value> values;
    fs::path dir;         // empty: memory only
    bool saving = false;  // false also when a damaged file could not be moved aside
    bool saveFailing = false;
};

Store& TheStore() {
    static Store store;
    return store;
}

std::string ErrnoText(int err) { return std::strerror(err); }

// ---- file format ----

OrderedJson FloatToJson(float f) {
    if (std::isnan(f)) return "nan";
    if (std::isinf(f)) return f > 0 ? "inf" : "-inf";
    return json_detail::FloatForJson(f);
}

// Written entry by entry: adding members to one ordered document would search it for each new key,
// making a save cost the square of the store's size.
std::string Serialize(const std::map<std::string, Value>& values) {
    auto dump = [](const OrderedJson& j) {
        return j.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
    };
    std::string out = "{";
    for (const auto& [key, value] : values) {
        if (out.size() > 1) out += ',';
        out += dump(key) + ":";
        if (const int* i = std::get_if<int>(&value)) {
            out += "{\"int\":" + std::to_string(*i) + "}";
        } else if (const float* f = std::get_if<float>(&value)) {
            out += "{\"float\":" + dump(FloatToJson(*f)) + "}";
        } else {
            out += "{\"string\":" + dump(std::get<std::string>(value)) + "}";
        }
    }
    out += "}";
    return out;
}

// Reads one tagged entry; on a fault returns nullopt and says what is wrong in why.
std::optional<Value> ParseEntry(const std::string& key, const OrderedJson& entry, std::string& why) {
    const std::string name = "\"" + key + "\"";
    if (!entry.is_object() || entry.size() != 1) {
        why = name + " is not an object holding exactly one of \"int\", \"float\", \"string\"";
        return std::nullopt;
    }
    const auto only = entry.begin();
    const std::string& tag = only.key();
    const OrderedJson& v = only.value();
    if (tag == "int") {
        if (v.is_number_integer()) {
            if (v.is_number_unsigned() ? std::in_range<int>(v.get<std::uint64_t>())
                                       : std::in_range<int>(v.get<std::int64_t>())) {
                return Value(static_cast<int>(v.get<std::int64_t>()));
            }
            why = name + ": int " + v.dump() + " is out of range";
            return std::nullopt;
        }
    } else if (tag == "float") {
        if (v.is_number()) {
            const double d = v.get<double>();
            if (json_detail::FitsFloat(d)) return Value(static_cast<float>(d));
            why = name + ": float " + v.dump() + " is out of range";
            return std::nullopt;
        }
        if (v.is_string()) {
            const std::string& s = v.get_ref<const std::string&>();
            if (s == "nan") return Value(std::nanf(""));
            if (s == "inf") return Value(INFINITY);
            if (s == "-inf") return Value(-INFINITY);
        }
    } else if (tag == "string") {
        if (v.is_string()) return Value(v.get<std::string>());
    } else {
        why = name + ": unknown type \"" + tag + "\"";
        return std::nullopt;
    }
    why =
        name + ": \"" + tag + "\" holds " + v.type_name() + (v.is_string() ? " " + v.dump() : std::string());
    return std::nullopt;
}

// The good entries of a file whose top level reads; each bad entry is described in badEntries and left out,
// so its key reads as the caller's default.
std::optional<std::map<std::string, Value>> ParseFile(const std::string& bytes, std::string& why,
                                                      std::vector<std::string>& badEntries) {
    badEntries.clear();
    std::optional<OrderedJson> root = Json::Parse(bytes, why);
    if (!root) {
        why = "not valid JSON: " + why;
        return std::nullopt;
    }
    if (!root->is_object()) {
        why = std::string("top level is ") + root->type_name() + ", not an object";
        return std::nullopt;
    }
    std::map<std::string, Value> values;
    for (const auto& [key, entry] : root->items()) {
        std::string entryFault;
        if (std::optional<Value> value = ParseEntry(key, entry, entryFault))
            values[key] = std::move(*value);
        else
            badEntries.push_back(std::move(entryFault));
    }
    return values;
}

// ---- disk ----

bool WriteAll(int fd, const std::string& bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Replaces file with bytes so that readers (and a restart after a crash) see the old or the new
// contents, never a mix. On failure returns false with the reason in error.
bool ReplaceFileAtomically(const fs::path& dir, const std::string& bytes, std::string& error) {
    const fs::path file = dir / kFileName;
    const fs::path temp = dir / (kTempPrefix + std::to_string(::getpid()));
    // Records the first failure; errno is read before anything else can change it.
    bool ok = true;
    auto fail = [&](const std::string& what) {
        const int err = errno;
        if (ok) error = what + ": " + ErrnoText(err);
        ok = false;
    };
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        fail("cannot create " + temp.string());
        return false;
    }
    if (!WriteAll(fd, bytes)) fail("cannot write " + temp.string());
    if (ok && ::fsync(fd) != 0) fail("cannot sync " + temp.string());
    if (::close(fd) != 0) fail("cannot close " + temp.string());
    if (ok && ::rename(temp.c_str(), file.c_str()) != 0)
        fail("cannot rename " + temp.string() + " to " + file.string());
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // The rename itself is only durable once the directory entry is on disk.
    const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0 || ::fsync(dirFd) != 0) fail("cannot sync directory " + dir.string());
    if (dirFd >= 0) ::close(dirFd);
    return ok;
}

// Reads the whole file. Returns nullopt when it does not exist (missing is set) or cannot be read (the
// reason is in error). Only a regular file of at most kMaxFileBytes is read: a FIFO or a device in its
// place is damage, found without waiting on it (the open does not block).
std::optional<std::string> ReadFile(const fs::path& file, bool& missing, std::string& error) {
    missing = false;
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        const int err = errno;
        if (err == ENOENT) {
            missing = true;
        } else {
            error = "cannot open it: " + ErrnoText(err);
        }
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = "it is not a regular file";
        ::close(fd);
        return std::nullopt;
    }
    if (static_cast<std::uint64_t>(info.st_size) > kMaxFileBytes) {
        error = "it is " + std::to_string(info.st_size) + " bytes, more than the " +
                std::to_string(kMaxFileBytes) + " a store may hold";
        ::close(fd);
        return std::nullopt;
    }
    std::string bytes;
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int err = errno;
            error = "cannot read it: " + ErrnoText(err);
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
        if (bytes.size() > kMaxFileBytes) {  // grew while being read
            error = "it is more than the " + std::to_string(kMaxFileBytes) + " bytes a store may hold";
            ::close(fd);
            return std::nullopt;
        }
    }
    ::close(fd);
    return bytes;
}

// prefs.json.damaged-20250101-093000, with -2, -3... when that name is taken.
fs::path DamagedName(const fs::path& file) {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    const std::string base = file.string() + ".damaged-" + stamp;
    fs::path candidate = base;
    std::error_code ec;
    for (int n = 2; fs::exists(candidate, ec) || fs::is_symlink(candidate, ec); ++n) {
        candidate = base + "-" + std::to_string(n);
    }
    return candidate;
}

// Temporary files left by a process that died mid-save; the ones of live processes are left alone.
void RemoveStaleTempFiles(const fs::path& dir) {
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir, ec)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(kTempPrefix)) continue;
        char* end = nullptr;
        const long pid = std::strtol(name.c_str() + std::strlen(kTempPrefix), &end, 10);
        if (end == nullptr || *end != '\0' || pid <= 0) continue;
        const bool dead = ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
        if (dead || pid == ::getpid()) fs::remove(entry.path(), ec);
    }
}

// ---- saving ----

void SaveLocked(Store& s) {
    if (!s.saving) return;
    std::string error;
    if (ReplaceFileAtomically(s.dir, Serialize(s.values), error)) {
        if (s.saveFailing) Log::Info("Preferences saved to " + (s.dir / kFileName).string() + " again");
        s.saveFailing = false;
        return;
    }
    // One line per run of failures: a slider dragged on a read-only disk would otherwise flood the log.
    if (!s.saveFailing) {
        Log::Error("Cannot save preferences to " + (s.dir / kFileName).string() + ": " + error +
                   "; changes are kept in memory and saving is retried on the next change");
    }
    s.saveFailing = true;
}

void Set(const std::string& key, Value value) {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    auto it = s.values.find(key);
    // An unchanged value costs nothing, unless the last save failed and the file is behind.
    if (it != s.values.end() && SameValue(it->second, value) && !s.saveFailing) return;
    s.values[key] = std::move(value);
    SaveLocked(s);
}

template <typename T>
T Get(const std::string& key, const T& def) {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    auto it = s.values.find(key);
    if (it == s.values.end()) return def;
    const T* v = std::get_if<T>(&it->second);
    return v != nullptr ? *v : def;
}

// A file with some bad entries: the whole file is copied aside as it was, the bad entries are logged and
// dropped (their keys read as defaults), and the good ones are saved back at once, so the next launch
// starts clean and nothing the player earned is lost.
void SetBadEntriesAside(Store& s, const fs::path& file, const std::string& bytes,
                        const std::vector<std::string>& badEntries) {
    std::string faults;
    for (const std::string& fault : badEntries) faults += (faults.empty() ? "" : "; ") + fault;
    const fs::path aside = DamagedName(file);
    std::string error;
    const int fd = ::open(aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    bool copied = fd >= 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    if (fd < 0) error = ErrnoText(errno);
    if (fd >= 0 && ::close(fd) != 0) copied = false;
    if (!copied) {
        if (error.empty()) error = ErrnoText(errno);
        if (fd >= 0) ::unlink(aside.c_str());
        // Rewriting now would lose the only copy of the bad entries, so this session keeps them off disk.
        Log::Error("Preferences file " + file.string() + " has bad entries (" + faults +
                   ") and could not be copied to " + aside.string() + " (" + error +
                   "); using defaults for them and not saving this session");
        s.saving = false;
        return;
    }
    Log::Error("Preferences file " + file.string() + " has bad entries (" + faults +
               "); copied the file to " + aside.string() +
               " and using defaults for them, every other entry is kept");
    SaveLocked(s);
}

}  // namespace

void Prefs::Open(const std::filesystem::path& dir) {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    s.values.clear();
    s.dir = dir;
    s.saving = !dir.empty();
    s.saveFailing = false;
    if (dir.empty()) return;

    RemoveStaleTempFiles(dir);
    const fs::path file = dir / kFileName;
    bool missing = false;
    std::string why;
    std::optional<std::string> bytes = ReadFile(file, missing, why);
    if (missing) return;
    if (bytes) {
        std::vector<std::string> badEntries;
        if (std::optional<std::map<std::string, Value>> values = ParseFile(*bytes, why, badEntries)) {
            s.values = std::move(*values);
            if (!badEntries.empty()) SetBadEntriesAside(s, file, *bytes, badEntries);
            return;
        }
    }

    const fs::path aside = DamagedName(file);
    const bool moved = ::rename(file.c_str(), aside.c_str()) == 0;
    const int err = errno;
    if (moved) {
        Log::Error("Preferences file " + file.string() + " is damaged (" + why + "); moved it to " +
                   aside.string() + " and started from defaults");
        return;
    }
    // Saving now would overwrite the only copy, so this session keeps its changes in memory.
    Log::Error("Preferences file " + file.string() + " is damaged (" + why + ") and could not be moved to " +
               aside.string() + " (" + ErrnoText(err) +
               "); started from defaults and will not save preferences this session");
    s.saving = false;
}

void Prefs::Close() {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    s.values.clear();
    s.dir.clear();
    s.saving = false;
    s.saveFailing = false;
}

std::filesystem::path Prefs::FilePath() {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    return s.dir.empty() ? fs::path() : s.dir / kFileName;
}

int Prefs::GetInt(const std::string& key, int def) { return Get<int>(key, def); }
void Prefs::SetInt(const std::string& key, int value) { Set(key, value); }
float Prefs::GetFloat(const std::string& key, float def) { return Get<float>(key, def); }
void Prefs::SetFloat(const std::string& key, float value) { Set(key, value); }
std::string Prefs::GetString(const std::string& key, const std::string& def) {
    return Get<std::string>(key, def);
}
void Prefs::SetString(const std::string& key, const std::string& value) { Set(key, value); }

bool Prefs::HasKey(const std::string& key) {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    return s.values.contains(key);
}

void Prefs::DeleteKey(const std::string& key) {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    if (s.values.erase(key) > 0) SaveLocked(s);
}

void Prefs::DeleteAll() {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    if (s.values.empty() && !s.saveFailing) return;
    s.values.clear();
    SaveLocked(s);
}

}  // namespace vt
