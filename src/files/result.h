#pragma once

#include <QFileInfo>
#include <QString>

#include <cerrno>
#include <utility>
#include <variant>

namespace tallyra {

/// Why the storage refused, as far as the user can do something about it.
enum class Cause {
    unknown,
    noSpace,
    /// The folder, or the file in it, may not be written.
    notWritable,
    /// Another program holds the database.
    locked,
    /// The file does not hold what it should: it fails the integrity check.
    damaged,
    /// The symbolic links in place of the file lead round in a loop.
    linkLoop,
    /// The folder that the file goes in is not there.
    missingFolder,
    /// Something that is no file, such as a folder or a device, is where the file goes.
    notAFile,
    /// The file is there, but may not be read.
    notReadable,
    /// Something that is not a folder, such as a file, is where a folder goes.
    notAFolder,
    /// The folder is on a disk or in a place that may only be read.
    readOnly,
};

/// Whether a failure of the cause concerns the folder of a file, rather than the file.
inline bool concernsFolder(Cause cause)
{
    return cause == Cause::notWritable || cause == Cause::missingFolder || cause == Cause::readOnly;
}

/// A refusal, with its cause and, where it helps the user, the file or folder that it concerns.
struct Failed {
    Cause cause = Cause::unknown;
    QString path;
};
inline const Failed failed;

/// A refusal concerning a file. It names the folder when that is what may not be written or is
/// missing, and nothing when the disk is full.
inline Failed failure(Cause cause, const QString& file)
{
    if (concernsFolder(cause))
        return {cause, QFileInfo(file).absolutePath()};
    switch (cause) {
    case Cause::locked:
    case Cause::damaged:
    case Cause::linkLoop:
    case Cause::notAFile:
    case Cause::notReadable:
    case Cause::notAFolder:
        return {cause, file};
    case Cause::notWritable:
    case Cause::missingFolder:
    case Cause::readOnly:
    case Cause::noSpace:
    case Cause::unknown:
        break;
    }
    return {cause, {}};
}

/// What an error number of the system says about a file.
inline Failed failureFromErrno(int error, const QString& file)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return failure(Cause::noSpace, file);
    case EACCES:
    case EPERM:
        return failure(Cause::notWritable, file);
    case EROFS:
        return failure(Cause::readOnly, file);
    case ELOOP:
        return failure(Cause::linkLoop, file);
    case ENOENT:
        return failure(Cause::missingFolder, file);
    case ENOTDIR:
        // Where the folder of the file goes.
        return failure(Cause::notAFolder, QFileInfo(file).absolutePath());
    case EISDIR:
    case ENXIO:
    case ENODEV:
        return failure(Cause::notAFile, file);
    default:
        return failure(Cause::unknown, file);
    }
}

/// What an error number of the system says about a file that could not be read.
inline Failed readFailureFromErrno(int error, const QString& file)
{
    if (error == EACCES || error == EPERM)
        return failure(Cause::notReadable, file);
    return failureFromErrno(error, file);
}

/// What a read or a write came to: its value, or that the storage refused it and why.
template <class T = std::monostate>
class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(Failed failure) : state_(std::in_place_index<1>, std::move(failure)) {}

    explicit operator bool() const { return state_.index() == 0; }
    /// The value; std::bad_variant_access for a result that has failed.
    const T& operator*() const& { return std::get<0>(state_); }
    T operator*() && { return std::get<0>(std::move(state_)); }
    const T* operator->() const { return &std::get<0>(state_); }
    /// Why it failed. Empty for a result that has not.
    [[nodiscard]] const Failed& failure() const
    {
        const Failed* refusal = std::get_if<1>(&state_);
        return refusal != nullptr ? *refusal : failed;
    }

    /// Another value made from this one; a failure stays a failure, with its cause.
    template <class Function>
    auto map(Function function) && -> Result<std::invoke_result_t<Function, T>>
    {
        if (!*this)
            return failure();
        return function(std::get<0>(std::move(state_)));
    }

private:
    std::variant<T, Failed> state_;
};

inline constexpr std::monostate done;

inline Result<> doneIf(bool succeeded)
{
    return succeeded ? Result<>(done) : failed;
}

/// The cause of the first of the results that has failed.
template <class... Results>
[[nodiscard]] Failed firstFailure(const Results&... results)
{
    Failed first;
    const auto take = [&first](const auto& result) {
        if (!result)
            first = result.failure();
        return !result;
    };
    (take(results) || ...);
    return first;
}

} // namespace tallyra
