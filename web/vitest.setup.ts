import { notifyManager } from '@tanstack/react-query';
import { afterEach, beforeAll } from 'vitest';
import { SUPPORTED_LANGUAGES } from './core/i18n/language';
import { loadCoreDictionary, loadModuleDictionaries } from './core/i18n/loadDictionaries';
import { initDefaultI18n } from './core/i18n/initDefaultI18n';

// The app fetches one language's dictionaries at a time; tests switch freely, so both are in from the start.
beforeAll(async () => {
  await initDefaultI18n('en');
  await Promise.all(SUPPORTED_LANGUAGES.flatMap((language) => [loadCoreDictionary(language), loadModuleDictionaries(language)]));
});

// The session cache tells its readers of an answer at once, not a timer later:
// a test that hands out an answer inside act() then sees it, as it did before the cache.
notifyManager.setScheduler((notify) => notify());

// Files on the node environment have no DOM at all: nothing to render or clean up, so the DOM helpers stay unloaded.
if (typeof document !== 'undefined') {
  // jsdom has no layout: a form that scrolls its first problem into view a frame later must not throw.
  Element.prototype.scrollIntoView ??= () => {};
  const { cleanup, configure } = await import('@testing-library/react');
  // What a screen shows after a lazy chunk or a few renders may take seconds on a busy machine.
  configure({ asyncUtilTimeout: 5_000 });
  afterEach(cleanup);
}
