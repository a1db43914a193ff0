/** Standard Base64 of the bytes, as binary data crosses the host bridge. */
export function bytesToBase64(bytes: Uint8Array): string {
  // fromCharCode takes its arguments on the stack: go in slices.
  const slice = 0x8000;
  let binary = '';
  for (let i = 0; i < bytes.length; i += slice) {
    binary += String.fromCharCode(...bytes.subarray(i, i + slice));
  }
  return btoa(binary);
}
