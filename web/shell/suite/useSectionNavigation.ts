import { useCallback, useState } from 'react';
import type { OnNavigate, SectionIntent } from '../../core/suite/SectionIntent';
import type { SuiteSection } from '../../core/suite/SuiteSection';

interface NavigationState {
  section: SuiteSection;
  intent: SectionIntent | null;
}

/** The active section and at most one pending intent, set together so no render sees one without the other. */
export function useSectionNavigation() {
  const [state, setState] = useState<NavigationState>({ section: 'dashboard', intent: null });
  const onNavigate = useCallback<OnNavigate>((section, intent) => setState({ section, intent: intent ?? null }), []);
  const onIntentHandled = useCallback(() => setState((current) => (current.intent ? { ...current, intent: null } : current)), []);
  const intentFor = (section: SuiteSection) => (state.intent?.section === section ? state.intent : null);
  return { activeSection: state.section, onNavigate, onIntentHandled, intentFor };
}
