import type { OnNavigate, SectionIntent } from '../../core/suite/SectionIntent';
import type { SuiteSection } from '../../core/suite/SuiteSection';

/** What the switch hands every section; `intent` is already null unless it names that section. */
export interface SectionViewProps {
  section: SuiteSection;
  onNavigate: OnNavigate;
  intent: SectionIntent | null;
  onIntentHandled: () => void;
}
