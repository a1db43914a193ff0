import { appVersion } from '../host/appVersion';
import { invoke } from '../host/hostBridge';
import { openChannel } from '../host/openChannel';
import { restartApp } from '../host/restartApp';
import type { DownloadEvent, HostUpdate, HostUpdater } from './HostUpdate';

/** The check's answer: the offered update, held by the host under `rid`. */
interface UpdateMetadata {
  rid: number;
  currentVersion: string;
  version: string;
  date?: string | null;
  body?: string | null;
}

function hostUpdate(metadata: UpdateMetadata): HostUpdate {
  return {
    version: metadata.version,
    body: metadata.body,
    date: metadata.date,
    currentVersion: metadata.currentVersion,
    async downloadAndInstall(onEvent: (event: DownloadEvent) => void) {
      const channel = openChannel((message) => onEvent(message as DownloadEvent));
      try {
        await invoke<null>('plugin:updater|download_and_install', { onEvent: channel.id, rid: metadata.rid });
      } finally {
        channel.close();
      }
    },
  };
}

/** The desktop host's updater: check, download-and-install with progress, and the process restart. */
export const hostUpdater: HostUpdater = {
  appVersion,
  async check() {
    const metadata = await invoke<UpdateMetadata | null>('plugin:updater|check', {});
    return metadata ? hostUpdate(metadata) : null;
  },
  restart: restartApp,
};
