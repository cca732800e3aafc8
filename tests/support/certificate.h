// A fresh self-signed certificate for "localhost", which a client trusts once it is given File().
#pragma once

#include <openssl/pem.h>

#include <memory>

#include "support/temporary_folder.h"

namespace support {

// The key, the empty certificate and the folder exist before the constructor's body runs, which
// then fills in, signs and writes the certificate.
class Certificate {
public:
    Certificate() {
        X509_NAME* name = X509_get_subject_name(Public());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1,
                                   -1, 0);
        // The issuer is the certificate's own subject, which together with signing by its own key
        // makes it self-signed.
        X509_set_issuer_name(Public(), name);
        // Valid from a minute ago until an hour from now.
        X509_gmtime_adj(X509_getm_notBefore(Public()), -60);
        X509_gmtime_adj(X509_getm_notAfter(Public()), 3600);
        X509_set_pubkey(Public(), Key());
        // Signing comes last because the signature covers the fields set above.
        X509_sign(Public(), Key(), EVP_sha256());
        FILE* file = std::fopen(File().c_str(), "w");
        PEM_write_X509(file, Public());
        std::fclose(file);
    }

    // The pointer stays owned by this object and is valid only while it lives.
    X509* Public() const { return certificate.get(); }
    EVP_PKEY* Key() const { return key.get(); }
    std::filesystem::path File() const { return folder / "ca.pem"; }

private:
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> certificate{X509_new(), X509_free};
    TemporaryFolder folder;
};

}  // namespace support
