import { useMemo } from 'react';
import { useApiSession } from '../../core/session/ApiSessionContext';
import { useStore } from '../../core/session/useStore';
import { INVENTORY_ENDPOINT } from '../../core/stock/inventoryEndpoint';
import { productKey } from '../../core/stock/productKey';
import type { IntentProps } from '../../core/suite/SectionIntent';
import { InventorySection } from '../../features/inventory/section/InventorySection';
import type { InventoryTransit } from '../../features/inventory/section/InventoryTransit';
import { MoveDialog } from '../../features/transit/move/MoveDialog';
import { TransferStockDialog } from '../../features/transit/move/TransferStockDialog';
import { useTransit } from '../../features/transit/provider/useTransit';

/** The inventory section with the suite's transit: units out of stock, and the move and transfer dialogs. */
export function InventoryWithTransit(props: IntentProps) {
  const transit = useTransit();
  const session = useApiSession();
  const { stores, currentStore } = useStore();
  const inventoryTransit = useMemo<InventoryTransit>(
    () => ({
      status: transit.status,
      inTransitFor: transit.inTransitFor,
      moveDialog: ({ product, onClose, onMoved }) => (
        <MoveDialog
          preset={{ productId: productKey(product), source: INVENTORY_ENDPOINT }}
          onClose={onClose}
          onMoved={(movement) =>
            onMoved({ productId: movement.tenant_inventory_id, quantity: movement.quantity, destination: transit.endpointLabel(movement.destination) })
          }
        />
      ),
      transferDialog: ({ product, onClose, onTransferred }) =>
        session ? (
          <TransferStockDialog product={product} locations={stores} fromLocationId={currentStore.id} api={session} onClose={onClose} onTransferred={onTransferred} />
        ) : null,
    }),
    [transit, session, stores, currentStore.id],
  );
  return <InventorySection {...props} transit={inventoryTransit} />;
}
