import type { UpdaterSnapshot } from './AppUpdateState';

/** The pill's text, which is also its accessible name; empty when the pill is not shown. */
export function indicatorText({ status, progress, availableVersion }: UpdaterSnapshot): string {
  if (status === 'ready') return 'Update ready — Restart';
  if (status === 'downloading') return progress ? `Downloading ${progress}` : 'Downloading';
  if (status === 'available') return availableVersion ? `Update available (v${availableVersion})` : 'Update available';
  return '';
}

/** The dialog's primary button by state. */
export function primaryActionText({ status, progress }: UpdaterSnapshot): string {
  if (status === 'ready') return 'Restart now';
  if (status === 'downloading') return progress ? `Downloading ${progress}` : 'Downloading…';
  if (status === 'error') return 'Try again';
  return 'Install & Restart';
}
