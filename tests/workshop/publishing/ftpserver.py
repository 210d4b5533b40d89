# SPDX-License-Identifier: GPL-3.0-or-later
"""A real FTP server for the publishing tests, on a free loopback port.

Usage: ftpserver.py HOME USER PASSWORD LOG [--greeting FILE] [--tls FOLDER] [--port N]

Prints the port on the first line of standard output once it listens. Every command it
receives is appended to LOG, one line each, the argument of PASS replaced by "***".
--greeting: the log-in reply is the lines of FILE, each sent as a "230-" line.
--tls: requires explicit TLS on control and data connections with a self-signed
certificate made for 127.0.0.1, written to FOLDER/cert.pem (the client's CA file).
--port: listen on this port instead of a free one (a server started again).
--no-delete: the user may not delete files or folders.
"""
import argparse
import os
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer


def make_certificate(folder):
    from OpenSSL import crypto
    import ipaddress  # noqa: F401  (the SAN below names an address)
    key = crypto.PKey()
    key.generate_key(crypto.TYPE_RSA, 2048)
    cert = crypto.X509()
    cert.get_subject().CN = "127.0.0.1"
    cert.set_serial_number(1)
    cert.gmtime_adj_notBefore(-60)
    cert.gmtime_adj_notAfter(24 * 3600)
    cert.set_issuer(cert.get_subject())
    cert.set_pubkey(key)
    cert.add_extensions([
        crypto.X509Extension(b"subjectAltName", False, b"IP:127.0.0.1,DNS:localhost"),
        crypto.X509Extension(b"basicConstraints", True, b"CA:TRUE"),
    ])
    cert.sign(key, "sha256")
    cert_pem = crypto.dump_certificate(crypto.FILETYPE_PEM, cert)
    key_pem = crypto.dump_privatekey(crypto.FILETYPE_PEM, key)
    with open(os.path.join(folder, "cert.pem"), "wb") as f:
        f.write(cert_pem)
    both = os.path.join(folder, "server.pem")
    with open(both, "wb") as f:
        f.write(key_pem + cert_pem)
    return both


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("home")
    parser.add_argument("user")
    parser.add_argument("password")
    parser.add_argument("log")
    parser.add_argument("--greeting")
    parser.add_argument("--tls")
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--no-delete", action="store_true")
    args = parser.parse_args()

    login = "Login successful."
    if args.greeting:
        with open(args.greeting, encoding="utf-8") as f:
            lines = f.read().splitlines()
        # pyftpdlib sends "230-" + text + CRLF + "230 " for a text over 75 characters:
        # every further line gets its own "230-" so that the reply is one multi-line 230.
        login = "\r\n230-".join(lines)
        assert len(login) > 75, "the greeting file must hold more than 75 characters"

    class Authorizer(DummyAuthorizer):
        def get_msg_login(self, username):
            return login

    authorizer = Authorizer()
    perm = "elrafmwMT" if args.no_delete else "elradfmwMT"
    authorizer.add_user(args.user, args.password, args.home, perm=perm)

    base = FTPHandler
    if args.tls:
        from pyftpdlib.handlers import TLS_DTPHandler, TLS_FTPHandler
        base = TLS_FTPHandler

        class DataHandler(TLS_DTPHandler):
            # libcurl starts TLS on a passive data connection as soon as it is open, before
            # it sends STOR; pyftpdlib would take that early handshake for a hang-up.
            def readable(self):
                if self._ssl_accepting or self._ssl_want_read:
                    return True
                return super().readable()

    log = open(args.log, "a", encoding="utf-8", buffering=1)

    class Handler(base):
        def pre_process_command(self, line, cmd, arg):
            shown = "PASS ***" if cmd == "PASS" else line
            log.write(shown + "\n")
            return super().pre_process_command(line, cmd, arg)

    Handler.authorizer = authorizer
    Handler.use_encoding = "utf8"
    if args.tls:
        from OpenSSL import SSL
        pem = make_certificate(args.tls)
        context = SSL.Context(SSL.TLS_SERVER_METHOD)
        context.use_certificate_chain_file(pem)
        context.use_privatekey_file(pem)
        # Clients resume the control connection's session on data connections.
        context.set_session_id(b"weboria-tests")
        Handler.ssl_context = context
        Handler.dtp_handler = DataHandler
        Handler.tls_control_required = True
        Handler.tls_data_required = True

    server = FTPServer(("127.0.0.1", args.port), Handler)
    print(server.socket.getsockname()[1], flush=True)
    server.serve_forever(handle_exit=True)


if __name__ == "__main__":
    import logging
    logging.basicConfig(level=logging.ERROR)
    sys.exit(main())
