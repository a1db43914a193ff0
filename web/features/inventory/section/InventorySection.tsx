import type { IntentProps } from '../../../core/suite/SectionIntent';

export function InventorySection({ intent, onIntentHandled }: IntentProps) {
  void intent;
  void onIntentHandled;
  return <section className="inventory-section" aria-label="Inventory" />;
}
