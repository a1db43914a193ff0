import { DOWNLOAD_URL_LIFETIME_MS } from './documentTimings';

/** The browser's own download of a file body under the suggested name. */
export function downloadInBrowser(body: Blob, fileName: string): void {
  const url = URL.createObjectURL(body);
  const link = document.createElement('a');
  link.href = url;
  link.download = fileName;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), DOWNLOAD_URL_LIFETIME_MS);
}
