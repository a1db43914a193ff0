import { listWaiverTemplates } from './listWaiverTemplates';
import type { WaiverTemplate } from './WaiverTemplate';

/** Never fails: a stored waiver whose template is unknown still renders, as a delivery waiver. */
export function getWaiverTemplate(id: string, language: string = 'en'): WaiverTemplate {
  const templates = listWaiverTemplates(language);
  return templates.find((template) => template.id === id) ?? templates[0];
}
