import type { Page } from '@playwright/test';
import { ROLE_LABELS } from '../../core/account/roleLabels';
import { MODULE_DICTIONARIES_EN } from '../../core/i18n/dictionaries/en/moduleDictionaries';
import { CORE_MESSAGES_EN } from '../../core/i18n/dictionaries/en/translation';
import { MODULE_DICTIONARIES_ES } from '../../core/i18n/dictionaries/es/moduleDictionaries';
import { CORE_MESSAGES_ES } from '../../core/i18n/dictionaries/es/translation';

type Tree = { [key: string]: unknown };

function leaves(tree: unknown, prefix = '', into = new Map<string, string>()): Map<string, string> {
  if (typeof tree === 'string') into.set(prefix, tree);
  else if (Array.isArray(tree)) tree.forEach((item, index) => leaves(item, `${prefix}.${index}`, into));
  else if (tree && typeof tree === 'object') for (const [key, value] of Object.entries(tree as Tree)) leaves(value, `${prefix}.${key}`, into);
  return into;
}

/** Every English text of the dictionaries whose Spanish text differs, and the fixed English role labels. */
function englishOnlyTexts(): Set<string> {
  const english = leaves({ core: CORE_MESSAGES_EN, module: MODULE_DICTIONARIES_EN });
  const spanish = leaves({ core: CORE_MESSAGES_ES, module: MODULE_DICTIONARIES_ES });
  const texts = new Set(Object.values(ROLE_LABELS));
  for (const [key, text] of english) if (spanish.get(key) !== text && !text.includes('{{')) texts.add(text);
  for (const text of spanish.values()) texts.delete(text);
  return texts;
}

const ENGLISH_ONLY = englishOnlyTexts();

/** The English texts a screen shows (as text, label, tooltip or placeholder) while it should be in Spanish. */
export async function englishLeftovers(page: Page): Promise<string[]> {
  const shown = await page.evaluate(() => {
    const texts = document.body.innerText.split('\n');
    for (const element of document.querySelectorAll('[aria-label], [title], [placeholder], [alt]')) {
      for (const name of ['aria-label', 'title', 'placeholder', 'alt']) {
        const value = element.getAttribute(name);
        if (value) texts.push(value);
      }
    }
    return texts.map((text) => text.trim()).filter(Boolean);
  });
  return [...new Set(shown.filter((text) => ENGLISH_ONLY.has(text)))];
}
