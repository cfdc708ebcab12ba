#!/usr/bin/python3
"""A small FTP server on the loopback interface for the tests and the demo.

Serves one folder to one user. The password is read from --password-file, or
else from the first line of standard input. Once listening it prints
"PORT <n>" on standard output. It stops when standard input closes or when
the process that started it ends, so no server is left behind.

Run it with /usr/bin/python3 (it needs the system's pyftpdlib):
    /usr/bin/python3 tools/ftp_server.py --root DIR --user NAME [--port 0]
        [--host 127.0.0.1] [--log FILE] [--password-file FILE]

Two options exist for tests only and change what the server does:
    --test-cut-after N     every file download stops after N bytes with
                           "426 ...; transfer aborted."
    --test-extra-name NAME every folder listing (MLSD) also shows a file NAME
"""

import argparse
import errno
import logging
import os
import sys
import threading
import time

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import FTPHandler, _FileReadWriteError
from pyftpdlib.servers import FTPServer


class _CutFile:
    """A file that gives its first `limit` bytes and then fails."""

    def __init__(self, file, limit):
        self._file = file
        self._left = limit
        self.name = file.name

    @property
    def closed(self):
        return self._file.closed

    def read(self, size=-1):
        if self._left <= 0:
            raise _FileReadWriteError(errno.ECONNRESET, os.strerror(errno.ECONNRESET))
        if size < 0 or size > self._left:
            size = self._left
        data = self._file.read(size)
        self._left -= len(data)
        return data

    def seek(self, *args):
        return self._file.seek(*args)

    def close(self):
        self._file.close()


def make_filesystem(cut_after, extra_name):
    class TestFS(AbstractedFS):
        def open(self, filename, mode):
            file = super().open(filename, mode)
            if cut_after is not None and "r" in mode:
                return _CutFile(file, cut_after)
            return file

        def listdir(self, path):
            names = super().listdir(path)
            if extra_name is not None:
                names.append(extra_name)
            return names

        def stat(self, path):
            if extra_name is not None and path.endswith(os.sep + extra_name):
                return os.stat_result((0o100644, 0, 0, 1, 0, 0, 1, 0, 0, 0))
            return super().stat(path)

    return TestFS


def watch_for_exit(parent):
    """Ends the process when standard input closes or the parent goes."""

    def stdin_closed():
        try:
            while sys.stdin.buffer.read(4096):
                pass
        except (OSError, ValueError):
            pass
        os._exit(0)

    def parent_gone():
        while os.getppid() == parent:
            time.sleep(0.5)
        os._exit(0)

    threading.Thread(target=stdin_closed, daemon=True).start()
    threading.Thread(target=parent_gone, daemon=True).start()


def main():
    parser = argparse.ArgumentParser(description="Loopback FTP server for Marnolt's tests")
    parser.add_argument("--root", required=True, help="folder served as /")
    parser.add_argument("--user", required=True)
    parser.add_argument("--password-file", help="file whose first line is the password "
                        "(default: the first line of standard input)")
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=0, help="0 picks a free port")
    parser.add_argument("--log", help="log file (default: standard error)")
    parser.add_argument("--test-cut-after", type=int, default=None, help=argparse.SUPPRESS)
    parser.add_argument("--test-extra-name", default=None, help=argparse.SUPPRESS)
    args = parser.parse_args()

    if args.password_file:
        with open(args.password_file, encoding="utf-8") as f:
            password = f.readline().rstrip("\r\n")
    else:
        password = sys.stdin.readline().rstrip("\r\n")
    watch_for_exit(os.getppid())

    logging.basicConfig(filename=args.log, level=logging.INFO,
                        format="%(asctime)s %(message)s")

    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, password, os.path.abspath(args.root), perm="elradfmwMT")

    class Handler(FTPHandler):
        pass

    Handler.authorizer = authorizer
    Handler.abstracted_fs = make_filesystem(args.test_cut_after, args.test_extra_name)
    Handler.permit_foreign_addresses = False
    Handler.auth_failed_timeout = 0.2
    if args.test_cut_after is not None:
        Handler.use_sendfile = False

    server = FTPServer((args.host, args.port), Handler)
    port = server.socket.getsockname()[1]
    sys.stdout.write("PORT %d\n" % port)
    sys.stdout.flush()
    server.serve_forever(handle_exit=True)


if __name__ == "__main__":
    main()
