import { Suspense } from 'react';
import type { AccountSummary } from '../../core/account/AccountSummary';
import { useCheckListsOnEntry } from '../../core/data/useCheckListsOnEntry';
import { usePrefetchWhenIdle } from '../../core/lazy/usePrefetchWhenIdle';
import { useStore } from '../../core/session/useStore';
import { ConfirmProvider } from '../../core/ui/ConfirmProvider';
import { InventoryShell } from './InventoryShell';
import { prefetchSectionViews, SECTION_VIEWS } from './sectionViews';
import { SuiteTransitProvider } from './SuiteTransitProvider';
import { useSectionNavigation } from './useSectionNavigation';

export function InventorySectionSwitch({ onExit, session }: { onExit: () => void; session: AccountSummary }) {
  const { currentStore } = useStore();
  const { activeSection, onNavigate, onIntentHandled, intentFor } = useSectionNavigation();
  const View = SECTION_VIEWS[activeSection];
  useCheckListsOnEntry(activeSection);
  usePrefetchWhenIdle(prefetchSectionViews);
  return (
    <div className="inventory-module">
      <ConfirmProvider>
        <SuiteTransitProvider>
          <InventoryShell activeSection={activeSection} onNavigate={onNavigate} onExit={onExit} session={session}>
            {/* Keyed by store and section: either change mounts the section afresh, with no state carried over. */}
            <div key={`${currentStore.id}:${activeSection}`} className="section-frame">
              <Suspense fallback={null}>
                <View section={activeSection} onNavigate={onNavigate} intent={intentFor(activeSection)} onIntentHandled={onIntentHandled} />
              </Suspense>
            </div>
          </InventoryShell>
        </SuiteTransitProvider>
      </ConfirmProvider>
    </div>
  );
}
