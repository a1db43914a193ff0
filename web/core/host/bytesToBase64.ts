/** Standard Base64 of the bytes, as binary data crosses the host bridge. */
export function bytesToBase64(bytes: Uint8Array): string {
  // fromCharCode takes its arguments on the stack: go in slices. Beyond a few thousand arguments the
  // spread turns slow (a 5 MB PDF took seconds in 32 KiB slices, a tenth of that in 8 KiB ones).
  const slice = 0x2000;
  let binary = '';
  for (let i = 0; i < bytes.length; i += slice) {
    binary += String.fromCharCode(...bytes.subarray(i, i + slice));
  }
  return btoa(binary);
}
