import type { AssistantItem, AssistantReply } from './AssistantReply';
import { assistantText as t } from './assistantText';

const TITLE_KEYS = ['name', 'title', 'label', 'sku', 'id'] as const;

/** "on_hand_qty" → "On hand qty", "reorderPoint" → "Reorder Point". */
export function humanizeKey(key: string): string {
  const spaced = key
    .replace(/[_-]+/g, ' ')
    .replace(/([a-z0-9])([A-Z])/g, '$1 $2')
    .trim();
  return spaced.charAt(0).toUpperCase() + spaced.slice(1);
}

/** A number, a boolean or a text that is not blank, as text; nothing for other kinds. */
function valueText(value: unknown): string | null {
  if (typeof value === 'number' || typeof value === 'boolean') return String(value);
  if (typeof value === 'string' && value.trim()) return value.trim();
  return null;
}

function fieldsLine(fields: Record<string, unknown>, skip?: string): string {
  return Object.entries(fields)
    .filter(([key]) => key !== skip)
    .map(([key, value]) => [key, valueText(value)] as const)
    .filter(([, value]) => value !== null)
    .map(([key, value]) => `${humanizeKey(key)}: ${value}`)
    .join(' · ');
}

const isRecord = (value: unknown): value is Record<string, unknown> => value !== null && typeof value === 'object' && !Array.isArray(value);

function itemsOf(list: unknown[]): AssistantItem[] {
  const records = list.filter(isRecord);
  const others = list.filter((entry) => !isRecord(entry));
  return [
    ...records.map((record, index) => {
      const titleKey = TITLE_KEYS.find((key) => valueText(record[key]) !== null);
      return { title: titleKey ? valueText(record[titleKey])! : t('read.rowFallback', { index: index + 1 }), detail: fieldsLine(record, titleKey) };
    }),
    ...others.map((entry, index) => ({ title: t('read.rowFallback', { index: index + 1 }), detail: valueText(entry) ?? '' })),
  ];
}

/** The object of a "read" answer: its first list as items, else its fields on one line. */
export function readResultToReply(read: Record<string, unknown>): AssistantReply {
  const listed = Object.entries(read).find(([, value]) => Array.isArray(value)) as [string, unknown[]] | undefined;
  if (listed) {
    const [key, list] = listed;
    const text = t('read.collection', { label: humanizeKey(key), count: list.length });
    return list.length ? { text, items: itemsOf(list) } : { text };
  }
  return { text: fieldsLine(read) || t('read.empty') };
}
