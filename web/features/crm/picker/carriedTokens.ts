import type { CSSProperties } from 'react';

// The popover lives in the document body, outside the CRM root: it takes the theme's colours with it.
const CARRIED_TOKENS = ['--crm-surface', '--crm-border', '--crm-text', '--crm-muted', '--crm-brand', '--crm-soft', '--crm-shadow'];

export function carriedTokens(trigger: HTMLElement): CSSProperties {
  const style = getComputedStyle(trigger);
  const carried: Record<string, string> = {};
  for (const token of CARRIED_TOKENS) {
    const value = style.getPropertyValue(token).trim();
    if (value) carried[token] = value;
  }
  return carried as CSSProperties;
}
