# A throw-away authority and two server certificates for the test names:
# one signed by the authority, one self-signed that no client trusts.
file(MAKE_DIRECTORY ${DIR})
set(names "subjectAltName=DNS:tls-test.qmh.localhost,DNS:tls-other.qmh.localhost,DNS:not-allowed.qmh.localhost,IP:127.0.0.1")
function(run)
  execute_process(COMMAND ${OPENSSL} ${ARGN} WORKING_DIRECTORY ${DIR} RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "openssl ${ARGN} failed")
  endif()
endfunction()
run(req -x509 -newkey rsa:2048 -nodes -days 3650 -subj /CN=QMH-test-authority -keyout ca-key.pem -out ca.pem
    -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign,cRLSign)
run(req -newkey rsa:2048 -nodes -subj /CN=tls-test.qmh.localhost -keyout server-key.pem -out server.csr)
file(WRITE ${DIR}/server.ext "${names}\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n")
run(x509 -req -in server.csr -CA ca.pem -CAkey ca-key.pem -CAcreateserial -days 3650 -extfile server.ext
    -out server.pem)
run(req -x509 -newkey rsa:2048 -nodes -days 3650 -subj /CN=tls-test.qmh.localhost -addext ${names}
    -keyout untrusted-key.pem -out untrusted.pem)
