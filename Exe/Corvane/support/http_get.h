#pragma once
/// One HTTP GET into memory, for the update check and downloads. It waits in a local event loop
/// (posted ticks go on meanwhile) and gives up after the time-out. Nothing is ever shown: any
/// failure (no answer in time, a status other than 200, a transfer error, an empty body) gives
/// nothing. UI thread.

#include "support/whole_file.h"

#include <QUrl>
#include <chrono>

inline constexpr std::chrono::milliseconds kHttpTimeout{10000};

/// GET server + path ("http://host:port" and "/dir/file"), without using or filling a cache, as
/// the agent "Corvane".
std::optional<ByteBuffer> HttpGetToBuffer(const QUrl& server, const QString& path,
                                          std::chrono::milliseconds timeout = kHttpTimeout);
