import { useCallback } from 'react';
import { useApiSession } from '../../core/session/ApiSessionContext';
import { useStore } from '../../core/session/useStore';
import { createProductService } from '../inventory/index';
import { createStatisticsService, periodRange } from '../statistics/index';
import { useTransit } from '../transit/index';
import type { AssistantReply, AssistantTopic } from './AssistantReply';
import { lowStockReply, outOfStockReply, salesReply, stockReply, transitReply, unknownReply } from './assistantReplies';
import { assistantText as t } from './assistantText';

/** Products a list answer shows, fewest units first. */
const LISTED_PRODUCTS = 5;

/** The answer of a topic from the store's figures as they are at the moment of asking. */
export function useAssistantLocalReply(storeName: string): (topic: AssistantTopic | null) => Promise<AssistantReply> {
  const session = useApiSession();
  const { currentStore } = useStore();
  const transit = useTransit();
  return useCallback(
    async (topic) => {
      const products = () => createProductService(currentStore, session);
      switch (topic) {
        case 'stock':
          return stockReply(storeName, await products().summary());
        case 'low-stock':
        case 'out-of-stock': {
          const status = topic === 'low-stock' ? 'Low stock' : 'Out of stock';
          const page = await products().search({ status, sort: 'quantity_asc', page: 1, pageSize: LISTED_PRODUCTS });
          return (topic === 'low-stock' ? lowStockReply : outOfStockReply)(storeName, page.items, page.total);
        }
        case 'sales':
          return salesReply(storeName, await createStatisticsService(currentStore, session).overview({ ...periodRange('Last 30 days'), categoryId: null }));
        case 'transit':
          return transitReply(
            storeName,
            transit.balances.map((balance) => ({
              name: transit.product(balance.tenant_inventory_id)?.name || t('fallbackProduct'),
              location: transit.location(balance.transit_location_id)?.name || t('fallbackLocation'),
              quantity: balance.in_transit_quantity,
            })),
          );
        default:
          return unknownReply(storeName);
      }
    },
    [currentStore, session, storeName, transit],
  );
}
