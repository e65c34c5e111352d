#pragma once

// Qt 6.4's PulseAudio streams (QAudioSink, QAudioSource) are never deleted while the program
// runs. A sink in push mode answers every underrun with a drain whose reply names the sink
// object, and stopping it does not cancel that: the reply can come on PulseAudio's thread after
// stop(), and a sink deleted by then is used after its free (a crash mid-lesson). And each of
// them runs the event loop in its destructor (QCoreApplication::processEvents), so deleting one
// from inside its owner's destructor delivers the owner's own timers and signals while it goes.
//
// A stream no longer needed is stopped and parked here instead, for the next sink or source on
// the same device and format, so their number stays that of the streams open at once.

#include <QAudioDevice>
#include <QAudioFormat>
#include <QByteArray>
#include <QVariant>
#include <algorithm>
#include <vector>

namespace fourier {

// The streams of type Stream parked so far: deliberately never freed, as PulseAudio may still
// call any of them.
template <class Stream>
std::vector<Stream*>& ParkedStreams() {
  static auto* parked = new std::vector<Stream*>;
  return *parked;
}

// The device a stream was made for, as its id.
inline constexpr char kStreamDevice[] = "fourierDevice";

// Whether the stream was made for this device and format.
template <class Stream>
bool StreamFits(const Stream& stream, const QAudioDevice& device, const QAudioFormat& format) {
  return stream.format() == format && stream.property(kStreamDevice).toByteArray() == device.id();
}

// A stopped stream for the device and format: a parked one when there is one, else a new one
// without a parent (it outlives whoever takes it).
template <class Stream>
Stream* TakeStream(const QAudioDevice& device, const QAudioFormat& format) {
  std::vector<Stream*>& parked = ParkedStreams<Stream>();
  const auto fits = std::find_if(parked.begin(), parked.end(),
                                 [&](const Stream* stream) { return StreamFits(*stream, device, format); });
  if (fits == parked.end()) {
    auto* stream = new Stream(device, format);
    stream->setProperty(kStreamDevice, device.id());
    return stream;
  }
  Stream* stream = *fits;
  parked.erase(fits);
  return stream;
}

// Stops the stream, cuts it from everyone listening, and keeps it for the next taker.
template <class Stream>
void ParkStream(Stream* stream) {
  stream->disconnect();
  stream->stop();
  ParkedStreams<Stream>().push_back(stream);
}

}  // namespace fourier
