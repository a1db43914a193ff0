import { beforeAll } from 'vitest';
import { loadModuleDictionaries } from './core/i18n/loadDictionaries';
import { installRetryOnClosedConnection } from './core/session/testing/retryOnClosedConnection';

installRetryOnClosedConnection();

// The services' failure texts come from the suite's dictionaries, which the app loads as the suite opens.
beforeAll(() => loadModuleDictionaries('en'));
