import { notifyManager } from '@tanstack/react-query';
import { cleanup, configure } from '@testing-library/react';
import { afterEach, beforeAll } from 'vitest';
import { SUPPORTED_LANGUAGES } from './core/i18n/language';
import { loadCoreDictionary, loadModuleDictionaries } from './core/i18n/loadDictionaries';
import { initDefaultI18n } from './core/i18n/initDefaultI18n';

// The app fetches one language's dictionaries at a time; tests switch freely, so both are in from the start.
beforeAll(async () => {
  await initDefaultI18n('en');
  await Promise.all(SUPPORTED_LANGUAGES.flatMap((language) => [loadCoreDictionary(language), loadModuleDictionaries(language)]));
});

// jsdom has no layout: a form that scrolls its first problem into view a frame later must not throw.
// Files on the node environment have no DOM at all.
if (typeof Element !== 'undefined') Element.prototype.scrollIntoView ??= () => {};

// What a screen shows after a lazy chunk or a few renders may take seconds on a busy machine.
configure({ asyncUtilTimeout: 5_000 });

// The session cache tells its readers of an answer at once, not a timer later:
// a test that hands out an answer inside act() then sees it, as it did before the cache.
notifyManager.setScheduler((notify) => notify());

afterEach(cleanup);
