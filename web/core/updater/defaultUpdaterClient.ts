import { isDesktopHost } from '../host/hostBridge';
import { createUpdaterClient } from './createUpdaterClient';
import { hostUpdater } from './hostUpdater';
import { readRequiredFlag } from './readRequiredFlag';

/** The updater of the real page: the host's operations, the update host's manifest and the console. */
export const defaultUpdaterClient = () =>
  createUpdaterClient({
    isDesktop: isDesktopHost,
    host: hostUpdater,
    readRequiredFlag: () => readRequiredFlag(),
    logError: (label, failure) => console.error(label, failure),
  });
