#!/usr/bin/python3
"""A small FTP server on the loopback interface for the tests and the demo.

Serves one folder to one user. The password is read from --password-file, or
else from the first line of standard input. Once listening it prints
"PORT <n>" on standard output. It stops when standard input closes or when
the process that started it ends, so no server is left behind.

Run it with /usr/bin/python3 (it needs the system's pyftpdlib):
    /usr/bin/python3 tools/ftp_server.py --root DIR --user NAME [--port 0]
        [--host 127.0.0.1] [--log FILE] [--password-file FILE]

Some options exist for tests only and change what the server does:
    --test-cut-after N     every file download stops after N bytes with
                           "426 ...; transfer aborted."
    --test-extra-name NAME every folder listing (MLSD) also shows a file NAME
    --test-trickle-list B  folder listings are sent at B bytes a second
    --test-trickle-data B  file data are sent at B bytes a second
    --test-silent          connections are accepted but never greeted
    --test-mute-after N    after the greeting, N commands are answered and
                           then nothing more
    --test-die-after N     the server ends (all its connections drop) once it
                           has sent N bytes of file data
    --test-extra-files N   every folder listing also shows N small files
                           EXTRA0001.TXT, EXTRA0002.TXT, ...
    --test-big-file NAME:SIZE
                           every folder listing also shows a file NAME of
                           SIZE bytes, sent as zero bytes made on the fly;
                           may be given several times
    --test-no-sizes        folder listings (MLSD) give no file sizes
    --test-send-more N     every file download sends N bytes more than the
                           file holds (and its listing and SIZE announce),
                           then ends as a whole transfer
    --test-send-less N     every file download ends N bytes before the end
                           of the file, as a whole transfer
    --test-refuse-size     SIZE is answered "550 SIZE is not allowed here."
    --test-slow-login S    the answer to PASS comes after S seconds
    --test-long-greeting N the greeting holds one line of N bytes
    --test-long-greeting-lines N
                           the greeting holds N bytes in lines of 100
    --test-no-accept       the port is listened on but no connection is ever
                           taken: a connect to it waits until it gives up
    --test-no-mlsd STYLE   MLSD and MLST are refused ("500 Command ... not
                           understood.") as by a server without them, and
                           LIST writes its lines in STYLE: "unix"
                           ("-rw-r--r--   1 owner group  123 Nov 26 23:05
                           NAME") or "dos" ("11-26-24  11:05PM  123 NAME",
                           "<DIR>" in place of a folder's size)
"""

import argparse
import errno
import io
import logging
import os
import socket
import stat
import sys
import threading
import time

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS, FilesystemError
from pyftpdlib.handlers import DTPHandler, FTPHandler, _FileReadWriteError
from pyftpdlib.servers import FTPServer


class _ServedFile:
    """A stored file served as `left` bytes: the base of the files below."""

    def __init__(self, file, left):
        self._file = file
        self._left = left
        self.name = file.name

    @property
    def closed(self):
        return self._file.closed

    def seek(self, *args):
        return self._file.seek(*args)

    def close(self):
        self._file.close()


class _CutFile(_ServedFile):
    """A file that gives its first `limit` bytes and then fails."""

    def read(self, size=-1):
        if self._left <= 0:
            raise _FileReadWriteError(errno.ECONNRESET, os.strerror(errno.ECONNRESET))
        if size < 0 or size > self._left:
            size = self._left
        data = self._file.read(size)
        self._left -= len(data)
        return data


class _ReshapedFile(_ServedFile):
    """A file that sends `extra` bytes more than it holds (a negative
    `extra`: that many bytes fewer), then ends."""

    def __init__(self, file, extra):
        super().__init__(file, max(0, os.fstat(file.fileno()).st_size + extra))

    def read(self, size=-1):
        if size < 0 or size > self._left:
            size = self._left
        data = self._file.read(size)
        data += b"+" * (size - len(data))
        self._left -= len(data)
        return data


class _ZeroFile(io.RawIOBase):
    """A read-only file of `size` zero bytes that is never stored."""

    def __init__(self, name, size):
        super().__init__()
        self.name = name
        self._size = size
        self._at = 0

    def readable(self):
        return True

    def read(self, size=-1):
        left = self._size - self._at
        if size < 0 or size > left:
            size = left
        size = min(size, 65536)
        self._at += size
        return bytes(size)

    def seek(self, offset, whence=0):
        self._at = offset if whence == 0 else self._at + offset
        return self._at


def dos_lines(fs, basedir, listing):
    """LIST lines as a Windows server writes them."""
    for basename in listing:
        try:
            st = fs.lstat(os.path.join(basedir, basename))
        except (OSError, FilesystemError):
            continue
        when = time.strftime("%m-%d-%y  %I:%M%p", time.localtime(st.st_mtime))
        if stat.S_ISDIR(st.st_mode):
            line = "%s       <DIR>          %s\r\n" % (when, basename)
        else:
            line = "%s %20d %s\r\n" % (when, st.st_size, basename)
        yield line.encode("utf8", fs.cmd_channel.unicode_errors)


def make_filesystem(cut_after, extra_name, extra_files, big_files, no_sizes, send_extra,
                    list_style):
    made = {}  # name shown in listings -> (size, opener)
    if extra_name is not None:
        made[extra_name] = (1, None)
    for i in range(1, extra_files + 1):
        made["EXTRA%04d.TXT" % i] = (7, lambda name: io.BytesIO(b"extra\r\n"))
    for big_name, big_size in big_files:
        made[big_name] = (big_size, lambda name, size=big_size: _ZeroFile(name, size))

    def made_entry(path):
        if not made:
            return None
        entry = made.get(os.path.basename(path))
        if entry is None and extra_name is not None and path.endswith(os.sep + extra_name):
            entry = made[extra_name]
        return entry

    class TestFS(AbstractedFS):
        def open(self, filename, mode):
            entry = made_entry(filename)
            if entry is not None and entry[1] is not None and "r" in mode:
                return entry[1](filename)
            file = super().open(filename, mode)
            if send_extra and "r" in mode:
                file = _ReshapedFile(file, send_extra)
            if cut_after is not None and "r" in mode:
                return _CutFile(file, cut_after)
            return file

        def listdir(self, path):
            names = super().listdir(path)
            names.extend(made)
            return names

        def stat(self, path):
            entry = made_entry(path)
            if entry is not None:
                return os.stat_result((0o100644, 0, 0, 1, 0, 0, entry[0], 0, 0, 0))
            return super().stat(path)

        lstat = stat

        def isfile(self, path):
            return made_entry(path) is not None or super().isfile(path)

        def getsize(self, path):
            entry = made_entry(path)
            return entry[0] if entry is not None else super().getsize(path)

        def format_list(self, basedir, listing, ignore_err=True):
            if list_style == "dos":
                return dos_lines(self, basedir, listing)
            return super().format_list(basedir, listing, ignore_err)

        def format_mlsx(self, basedir, listing, perms, facts, ignore_err=True):
            if no_sizes:
                facts = [f for f in facts if f != "size"]
            return super().format_mlsx(basedir, listing, perms, facts, ignore_err)

    return TestFS


def make_data_handler(trickle_list, trickle_data, die_after):
    """A data connection that can send slowly or end the server."""
    sent_total = [0]

    class TestDTP(DTPHandler):
        _waiting = None

        def use_sendfile(self):
            return False

        def send(self, data):
            # A file transfer has a file object; a listing has none.
            is_file = self.file_obj is not None
            rate = trickle_data if is_file else trickle_list
            if rate:
                data = data[:max(1, rate // 10)]
            sent = super().send(data)
            if is_file and die_after is not None:
                sent_total[0] += sent
                if sent_total[0] >= die_after:
                    os._exit(1)
            if rate and sent and not self._closed:
                self.del_channel()
                self._waiting = self.ioloop.call_later(0.1, self._resume,
                                                       _errback=self.handle_error)
            return sent

        def _resume(self):
            self._waiting = None
            self.add_channel(events=self.ioloop.WRITE)

        def close(self):
            if self._waiting is not None and not self._waiting.cancelled:
                self._waiting.cancel()
            super().close()

    return TestDTP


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


def made_files(args):
    return args.test_extra_files or args.test_big_file


def refuse_connections(host):
    """Listens on a free port whose queue is kept full, so that a connect to
    it is never answered; prints the port and waits to be ended."""
    listener = socket.socket()
    listener.bind((host, 0))
    listener.listen(0)
    port = listener.getsockname()[1]
    waiting = []
    for _ in range(3):
        s = socket.socket()
        s.setblocking(False)
        s.connect_ex((host, port))
        waiting.append(s)
    sys.stdout.write("PORT %d\n" % port)
    sys.stdout.flush()
    while True:
        time.sleep(60)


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
    parser.add_argument("--test-trickle-list", type=int, default=None, help=argparse.SUPPRESS)
    parser.add_argument("--test-trickle-data", type=int, default=None, help=argparse.SUPPRESS)
    parser.add_argument("--test-silent", action="store_true", help=argparse.SUPPRESS)
    parser.add_argument("--test-mute-after", type=int, default=None, help=argparse.SUPPRESS)
    parser.add_argument("--test-die-after", type=int, default=None, help=argparse.SUPPRESS)
    parser.add_argument("--test-extra-files", type=int, default=0, help=argparse.SUPPRESS)
    parser.add_argument("--test-big-file", action="append", default=[], help=argparse.SUPPRESS)
    parser.add_argument("--test-no-sizes", action="store_true", help=argparse.SUPPRESS)
    parser.add_argument("--test-send-more", type=int, default=0, help=argparse.SUPPRESS)
    parser.add_argument("--test-send-less", type=int, default=0, help=argparse.SUPPRESS)
    parser.add_argument("--test-refuse-size", action="store_true", help=argparse.SUPPRESS)
    parser.add_argument("--test-slow-login", type=float, default=None, help=argparse.SUPPRESS)
    parser.add_argument("--test-long-greeting", type=int, default=None, help=argparse.SUPPRESS)
    parser.add_argument("--test-long-greeting-lines", type=int, default=None,
                        help=argparse.SUPPRESS)
    parser.add_argument("--test-no-accept", action="store_true", help=argparse.SUPPRESS)
    parser.add_argument("--test-no-mlsd", choices=["unix", "dos"], default=None,
                        help=argparse.SUPPRESS)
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

    if args.test_no_accept:
        refuse_connections(args.host)

    big_files = []
    for big_file in args.test_big_file:
        name, _, size = big_file.rpartition(":")
        big_files.append((name, int(size)))
    send_extra = args.test_send_more - args.test_send_less

    class Handler(FTPHandler):
        _answered = 0

        def handle(self):
            if args.test_silent:
                self.on_connect()
                return
            super().handle()

        def pre_process_command(self, line, cmd, arg):
            if args.test_mute_after is not None:
                if self._answered >= args.test_mute_after:
                    return
                self._answered += 1
            super().pre_process_command(line, cmd, arg)

        def ftp_PASS(self, line):
            if args.test_slow_login is None:
                FTPHandler.ftp_PASS(self, line)
                return
            self.ioloop.call_later(args.test_slow_login, FTPHandler.ftp_PASS, self, line,
                                   _errback=self.handle_error)

        def ftp_SIZE(self, path):
            if args.test_refuse_size:
                self.respond("550 SIZE is not allowed here.")
                return
            FTPHandler.ftp_SIZE(self, path)

    if args.test_no_mlsd is not None:
        Handler.proto_cmds = {name: command for name, command in FTPHandler.proto_cmds.items()
                              if name not in ("MLSD", "MLST")}
    if args.test_long_greeting is not None:
        Handler.banner = "x" * args.test_long_greeting
    if args.test_long_greeting_lines is not None:
        Handler.banner = "\r\n".join(["y" * 98] * (args.test_long_greeting_lines // 100))

    Handler.authorizer = authorizer
    Handler.abstracted_fs = make_filesystem(args.test_cut_after, args.test_extra_name,
                                            args.test_extra_files, big_files,
                                            args.test_no_sizes, send_extra,
                                            args.test_no_mlsd)
    if (args.test_trickle_list or args.test_trickle_data
            or args.test_die_after is not None):
        Handler.dtp_handler = make_data_handler(args.test_trickle_list,
                                                args.test_trickle_data,
                                                args.test_die_after)
    Handler.permit_foreign_addresses = False
    Handler.auth_failed_timeout = 0.2
    if args.test_cut_after is not None or made_files(args) or send_extra:
        Handler.use_sendfile = False

    server = FTPServer((args.host, args.port), Handler)
    port = server.socket.getsockname()[1]
    sys.stdout.write("PORT %d\n" % port)
    sys.stdout.flush()
    server.serve_forever(handle_exit=True)


if __name__ == "__main__":
    main()
