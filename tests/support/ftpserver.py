#!/usr/bin/python3
"""A real FTP server on 127.0.0.1 for the tests and the demo (Debian's pyftpdlib).

Prints "PORT <number>" on its first line once it listens, then serves until killed.
With --start-in the account's root stays --root, but the session starts in that
folder below it, so the server reports a home folder without a trailing "/".

Hostile and failing servers, for the fault tests:
  --refuse CMD        answers CMD as unknown (repeatable; MLSD and MLST give a LIST-only server)
  --cut-uploads N     the first N uploads keep only their first --cut-at bytes, then the
                      server drops the connection without a reply
  --short-downloads   RETR sends only the first half of a file, then "226" (SIZE tells the truth)
  --no-final-reply    RETR sends the whole file and never says "226"
  --no-rename-over    RNTO onto a name that exists is refused, as some servers do
  --silent-rename     RNTO renames, then the connection drops before the reply
  --hang-after-rename RNTO renames and never replies, the connection left open
  --short-uploads     an upload keeps only its first half, and the server still says "226"
  --understate-size   SIZE answers half a file's size, as for a file that grows while it
                      is fetched; RETR still sends the whole file and "226"
  --rate BYTES        data connections move at most that many bytes a second each way,
                      in small steps (a slow server; with --refuse SIZE a trickling one)

With --tls-certificate (a PEM file with the certificate and its key) it offers
explicit TLS (AUTH TLS, PROT P) without requiring it. With --log it writes every
command it receives into that file (a password shows as "******").
"""
import argparse
import io
import logging
import os
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import DTPHandler, FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer


def tls_handlers():
    """The TLS handlers; they need python3-openssl, which plain servers do not."""
    from pyftpdlib.handlers import TLS_DTPHandler, TLS_FTPHandler

    class TlsDataHandler(TLS_DTPHandler):
        """pyftpdlib 1.5.7 closes a data connection whose TLS handshake starts
        before the transfer command, as libcurl's does; reading during the
        handshake lets it finish (mended upstream after 1.5.7)."""

        def readable(self):
            return self._ssl_accepting or super().readable()

    return TLS_FTPHandler, TlsDataHandler


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--start-in", default="")
    parser.add_argument("--rate", type=int, default=0)
    parser.add_argument("--verbose", action="store_true")
    parser.add_argument("--refuse", action="append", default=[])
    parser.add_argument("--cut-uploads", type=int, default=0)
    parser.add_argument("--cut-at", type=int, default=10)
    parser.add_argument("--short-downloads", action="store_true")
    parser.add_argument("--no-final-reply", action="store_true")
    parser.add_argument("--no-rename-over", action="store_true")
    parser.add_argument("--silent-rename", action="store_true")
    parser.add_argument("--hang-after-rename", action="store_true")
    parser.add_argument("--understate-size", action="store_true")
    parser.add_argument("--short-uploads", action="store_true")
    parser.add_argument("--tls-certificate", default="")
    parser.add_argument("--log", default="")
    args = parser.parse_args()

    if args.log:
        logging.basicConfig(filename=args.log, level=logging.DEBUG)
    else:
        logging.basicConfig(level=logging.DEBUG if args.verbose else logging.ERROR)

    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, args.password, args.root, perm="elradfmwMT")

    cuts_left = [args.cut_uploads]

    class Dtp(DTPHandler):
        def handle_read(self):
            if not (self.receive and cuts_left[0] > 0):
                return DTPHandler.handle_read(self)
            chunk = self.recv(self.ac_in_buffer_size)
            kept = max(0, args.cut_at - self.tot_bytes_received)
            self.file_obj.write(chunk[:kept])
            self.tot_bytes_received += len(chunk[:kept])
            if self.tot_bytes_received >= args.cut_at or not chunk:
                cuts_left[0] -= 1
                self._resp = None
                self.cmd_channel.close()

        handle_read_event = handle_read

        def handle_close(self):
            if args.no_final_reply and not self.receive and not self._closed:
                self.transfer_finished = True
                self._resp = None
                self.close()
                return
            DTPHandler.handle_close(self)

    class ShortFS(AbstractedFS):
        def open(self, filename, mode):
            f = AbstractedFS.open(self, filename, mode)
            if "r" not in mode:
                return f
            with f:
                data = f.read()
            short = io.BytesIO(data[: len(data) // 2])
            short.name = filename
            return short

    base, data_handler = tls_handlers() if args.tls_certificate else (FTPHandler, None)

    class Handler(base):
        def on_login(self, username):
            if args.start_in:
                self.fs.cwd = "/" + args.start_in.strip("/")

        def ftp_RNTO(self, path):
            if args.silent_rename and self._rnfr:
                source, self._rnfr = self._rnfr, None
                self.run_as_current_user(self.fs.rename, source, path)
                self.close()
                return
            if args.hang_after_rename and self._rnfr:
                source, self._rnfr = self._rnfr, None
                self.run_as_current_user(self.fs.rename, source, path)
                return
            if args.no_rename_over and self.fs.lexists(path):
                self.respond("550 Target exists.")
                self._rnfr = None
                return
            return base.ftp_RNTO(self, path)

        def on_file_received(self, file):
            if args.short_uploads:
                os.truncate(file, os.path.getsize(file) // 2)

        def ftp_SIZE(self, path):
            if args.understate_size and self.fs.isfile(path):
                self.respond("213 %d" % (self.fs.getsize(path) // 2))
                return
            return base.ftp_SIZE(self, path)

    Handler.proto_cmds = {k: v for k, v in base.proto_cmds.items() if k not in args.refuse}
    Handler.dtp_handler = Dtp
    if args.short_downloads:
        Handler.abstracted_fs = ShortFS

    if args.rate:
        class SlowData(ThrottledDTPHandler):
            """Moves small chunks with a pause after each, about twenty a second, so
            a client sees its progress grow smoothly."""
            read_limit = args.rate
            write_limit = args.rate
            chunk = max(1, args.rate // 20)

            def __init__(self, sock, cmd_channel):
                super().__init__(sock, cmd_channel)
                self.ac_in_buffer_size = self.chunk
                self.ac_out_buffer_size = self.chunk

            def _throttle_bandwidth(self, len_chunk, max_speed):
                if len_chunk <= 0:
                    return

                def resume():
                    self.add_channel(
                        events=self.ioloop.WRITE if not self.receive else self.ioloop.READ)

                self.del_channel()
                self._cancel_throttler()
                self._throttler = self.ioloop.call_later(
                    len_chunk / max_speed, resume, _errback=self.handle_error)

        Handler.dtp_handler = SlowData

    Handler.authorizer = authorizer
    Handler.use_sendfile = False
    Handler.auth_failed_timeout = 0
    Handler.banner = "nuvomart test server"
    if args.tls_certificate:
        Handler.certfile = args.tls_certificate
        Handler.dtp_handler = data_handler

    server = FTPServer((args.host, args.port), Handler)
    server.max_cons = 64
    print("PORT %d" % server.address[1], flush=True)
    sys.stdout.flush()
    server.serve_forever()


if __name__ == "__main__":
    main()
