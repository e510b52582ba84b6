#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace tavigo {

class QuorAppLogger;
struct PulseClientLibrary;

// Whether sound is playing: a sink in the RUNNING state on the sound server (PulseAudio, or PipeWire
// through the same protocol) when one answers; else, or when its client library is missing, an ALSA playback
// substream whose status
// (<procfs>/asound/card*/pcm*p/sub*/status) says "state: RUNNING".
class AudioPlaybackReader {
  public:
    // `pulseServer` is a server address ("unix:/run/user/1000/pulse/native"); empty means the client
    // library's default. A missing client library is said once in `logger`, when given.
    AudioPlaybackReader(QString pulseServer, QString procfsRoot, QuorAppLogger* logger = nullptr);

    [[nodiscard]] bool isPlaying() const;

  private:
    [[nodiscard]] bool alsaPlaybackRunning() const;

    QByteArray pulseServer_;
    QString asoundFolder_;
    QuorAppLogger* logger_;
};

// Asks the sound server whether any sink is running; absent when no server answers within half a
// second.
std::optional<bool> pulseSinkRunning(const PulseClientLibrary& client, const QByteArray& server);

}  // namespace tavigo
