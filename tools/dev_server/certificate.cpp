/*
 * Makes a P-256 key and a certificate signed with that same key, and returns both as PEM text,
 * with OpenSSL's objects held by owners that free them even when a step throws.
 */
#include "dev_server/certificate.h"

#include <memory>

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "base/error.h"

namespace brannock::dev_server {
namespace {

constexpr long kDay = 24 * 60 * 60;

// OpenSSL's makers return null on failure, as the alternative name does for an address that is not
// an IP. The check turns that into an exception.
template <class T, class Free>
std::unique_ptr<T, Free> Own(T* object, Free free) {
    if (!object) throw Error("Cannot make a certificate.");
    return {object, free};
}

std::string ToPem(auto&& write) {
    const auto memory = Own(BIO_new(BIO_s_mem()), &BIO_free);
    write(memory.get());
    char* data = nullptr;
    const size_t size = BIO_get_mem_data(memory.get(), &data);
    // The data belongs to the memory BIO, so it is copied into the string before the BIO is freed.
    return {data, size};
}

}  // namespace

Certificate Certificate::MakeFor(const std::string& address) {
    const auto key = Own(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    const auto certificate = Own(X509_new(), &X509_free);
    const auto alternativeName = Own(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, ("IP:" + address).c_str()), &X509_EXTENSION_free);

    X509* x509 = certificate.get();
    X509_NAME* name = X509_get_subject_name(x509);
    const unsigned char commonName[] = "Brannock development server";
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName, -1, -1, 0);
    X509_set_issuer_name(x509, name);
    X509_set_version(x509, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
    // Starts a day back, so that a clock running somewhat behind still accepts it.
    X509_gmtime_adj(X509_getm_notBefore(x509), -kDay);
    X509_gmtime_adj(X509_getm_notAfter(x509), 30 * kDay);
    X509_set_pubkey(x509, key.get());
    X509_add_ext(x509, alternativeName.get(), -1);
    // Comes after the setters, because the signature covers the fields they fill.
    if (!X509_sign(x509, key.get(), EVP_sha256())) throw Error("Cannot sign the certificate.");

    return {ToPem([&](BIO* out) { PEM_write_bio_X509(out, x509); }),
            ToPem([&](BIO* out) { PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr); })};
}

}  // namespace brannock::dev_server
