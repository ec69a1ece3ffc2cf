#pragma once
// The serial port as the capture and the port probe use it (the program's MSComm1).
// Every operation that can fail returns a numbered error; number 0 means success.
#include <QByteArray>
#include <QString>

namespace pw {

struct SerialError {
    int number = 0;          // 0: no error; 8002 invalid port, 8005 port already open,
                             // 8012 device not open, others as the facility reports them
    QString description;     // readable German text
    bool failed() const { return number != 0; }
};

namespace serial_errors {
inline constexpr int InvalidPortNumber = 8002;
inline constexpr int PortAlreadyOpen = 8005;
inline constexpr int DeviceNotOpen = 8012;
} // namespace serial_errors

class SerialPort {
public:
    virtual ~SerialPort() = default;
    virtual SerialError setPortNumber(int number) = 0;
    // Settings text such as "4800,N,8,1": baud rate, parity, data bits, stop bits.
    virtual SerialError setSettings(const QString& settingsText) = 0;
    virtual SerialError open() = 0;
    virtual SerialError close() = 0;
    virtual bool isOpen() const = 0;
    // Characters waiting in the receive buffer.
    virtual int bytesWaiting() = 0;
    // All waiting characters; they leave the buffer.
    virtual QByteArray readAll() = 0;
    // Blocks inside the serial facility for at most `ms` milliseconds or until new data
    // arrives. Never spins: a double advances its fake clock here instead.
    virtual void waitForData(int ms) = 0;
    // Human-readable name of the device behind a port number (path and description), or "".
    virtual QString deviceDescription(int number) const = 0;
    // Why the port closed by itself while it was open (its device went away), naming the
    // device; "" when it did not. The next open clears it.
    virtual QString lostReason() const { return {}; }
};

} // namespace pw
