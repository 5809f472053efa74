#!/usr/bin/python3
"""A real FTP server on 127.0.0.1 for the tests and the demo (Debian's pyftpdlib).

Prints "PORT <number>" on its first line once it listens, then serves until killed.
With --start-in the account's root stays --root, but the session starts in that
folder below it, so the server reports a home folder without a trailing "/".
With --tls-certificate (a PEM file with the certificate and its key) it offers
explicit TLS (AUTH TLS, PROT P) without requiring it. With --log it writes every
command it receives into that file (a password shows as "******").
"""
import argparse
import logging
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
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
    parser.add_argument("--verbose", action="store_true")
    parser.add_argument("--tls-certificate", default="")
    parser.add_argument("--log", default="")
    args = parser.parse_args()

    if args.log:
        logging.basicConfig(filename=args.log, level=logging.DEBUG)
    else:
        logging.basicConfig(level=logging.DEBUG if args.verbose else logging.ERROR)

    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, args.password, args.root, perm="elradfmwMT")

    base, data_handler = tls_handlers() if args.tls_certificate else (FTPHandler, None)

    class Handler(base):
        def on_login(self, username):
            if args.start_in:
                self.fs.cwd = "/" + args.start_in.strip("/")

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
