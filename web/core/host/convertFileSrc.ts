/**
 * The URL under which the host's asset protocol serves a file of the private temporary folder
 * (or one the user picked in the save dialog), for `<img src>`, `<iframe src>` or `fetch()`.
 */
export function convertFileSrc(path: string): string {
  return `qmh-asset://asset.localhost/${encodeURIComponent(path)}`;
}
