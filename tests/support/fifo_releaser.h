// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

// Opens a FIFO for writing once a reader waits on it, after a while, so that a reader that
// blocked is let go again (and the test fails instead of hanging).
class FifoReleaser {
public:
    explicit FifoReleaser(QString path)
        : m_thread([this, path = QFile::encodeName(path)] {
              QElapsedTimer clock;
              clock.start();
              while (!m_stop) {
                  if (clock.elapsed() > 3000) {
                      const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
                      if (fd >= 0) {
                          ::close(fd);
                          return;
                      }
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(50));
              }
          })
    {}
    ~FifoReleaser()
    {
        m_stop = true;
        m_thread.join();
    }

private:
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};
