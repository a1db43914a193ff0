import { ENGLISH_WAIVER_TEMPLATES } from '../templates/englishWaiverTemplates';
import { fillWaiverText } from '../templates/fillWaiverText';

const HEADINGS = [
  'Acknowledgment of Delivery Conditions',
  'Release of Liability for Property Damage',
  'Assumption of Risk',
  'Customer Responsibility',
  'Scope of Waiver',
  'Voluntary Agreement',
];

/**
 * The delivery template's six clauses as the printed delivery waiver words them: no access notes, the
 * company named in full, and a straight apostrophe in the release.
 */
export function classicWaiverSections(company: string): { heading: string; text: string }[] {
  const clauses = ENGLISH_WAIVER_TEMPLATES[0].clauses;
  return clauses.map((clause, index) => ({
    heading: `${index + 1}. ${HEADINGS[index]}`,
    text: fillWaiverText(clause.text, {}, company).replace('Customer’s property', "Customer's property"),
  }));
}
