import { FieldError } from '../../../core/forms/FieldError';
import { FormErrorSummary } from '../../../core/forms/FormErrorSummary';
import { useT } from '../../../core/i18n/useT';
import { TransitModal } from '../components/TransitModal';
import { formatUnits } from '../model/formatUnits';
import type { TransitMovement } from '../model/TransitMovement';
import { useTransit } from '../provider/useTransit';
import { MoveKindPicker } from './MoveKindPicker';
import type { MovePreset } from './MovePreset';
import { MoveRoute } from './MoveRoute';
import { MoveSummary } from './MoveSummary';
import { availableAtStore } from './moveDialogRules';
import { useMoveForm } from './useMoveForm';
import '../../../styles/transit.css';

export interface MoveDialogProps {
  preset?: MovePreset;
  onClose: () => void;
  /** The caller closes the dialog; it stays busy until then. */
  onMoved: (movement: TransitMovement) => void;
}

/** Moves units of one product between the store's stock and transit locations, or between two locations. */
export function MoveDialog({ preset = {}, onClose, onMoved }: MoveDialogProps) {
  const { t } = useT('transit');
  const transit = useTransit();
  const move = useMoveForm(preset, onClose, onMoved);
  const { kind, productId, product, eligible, source, destination, storeId, storeName, currentApi, available, quantity, serials, form, guardedClose, submitting } = move;

  return (
    <TransitModal
      eyebrow={t('move.eyebrow')}
      title={t('move.title')}
      onClose={guardedClose}
      footer={
        <>
          <button type="button" className="button button--secondary" onClick={guardedClose}>
            {t('move.cancel')}
          </button>
          <button type="submit" form="transit-move-form" className="button button--primary" disabled={submitting || move.tooFewLocations}>
            {submitting ? t('move.moving') : t('move.submit', { units: formatUnits(quantity === '' ? 0 : quantity) })}
          </button>
        </>
      }
    >
      <form
        id="transit-move-form"
        className="transit-form"
        noValidate
        onSubmit={(event) => {
          event.preventDefault();
          void move.submit();
        }}
      >
        <MoveKindPicker kind={kind} onKind={move.chooseKind} />
        <label className="transit-field">
          <span>{t('move.product')}</span>
          <select value={productId} onChange={(event) => move.chooseProduct(event.target.value)} {...form.field('productId')}>
            <option value="">{eligible.length > 0 ? t('move.selectProduct') : t('move.noEligible')}</option>
            {product && !eligible.includes(product) && <option value={product.id} hidden>{product.name}</option>}
            {eligible.map((candidate) => (
              <option key={candidate.id} value={candidate.id}>
                {t('move.productOption', { name: candidate.name, sku: candidate.sku, available: candidate.available, inTransit: transit.inTransitFor(candidate.id) })}
              </option>
            ))}
          </select>
          <FieldError form={form} name="productId" />
        </label>
        <MoveRoute move={move} />
        <div className="transit-form-grid">
          <label className="transit-field">
            <span>{t('move.quantity')}</span>
            <input
              type="number"
              min={1}
              max={available > 0 ? available : undefined}
              step={1}
              disabled={!product}
              value={quantity}
              onChange={(event) => move.setQuantity(event.target.value === '' ? '' : Number(event.target.value))}
              {...form.field('quantity')}
            />
            <small>{product ? t('move.upTo', { units: formatUnits(available) }) : t('move.selectFirst')}</small>
            <FieldError form={form} name="quantity" />
          </label>
          <label className="transit-field">
            <span>{t('move.serials')}</span>
            <textarea rows={2} placeholder="SN-0001, SN-0002" disabled={!product} value={move.serialText} onChange={(event) => move.setSerialText(event.target.value)} {...form.field('serials')} />
            <small>{serials.length > 0 ? t('move.serialsHint', { count: serials.length }) : t('move.serialsEmpty')}</small>
            <FieldError form={form} name="serials" />
          </label>
        </div>
        {product && available > 0 && (
          <MoveSummary
            kind={kind}
            source={source}
            destination={destination}
            storeUnits={availableAtStore(product, storeId, currentApi)}
            quantity={quantity === '' ? 0 : quantity}
            storeName={storeName}
          />
        )}
        {transit.locations.length === 0 ? (
          <p className="transit-muted">{t('move.noLocations')}</p>
        ) : (
          kind === 'between' && transit.locations.length < 2 && <p className="transit-muted">{t('move.needTwo')}</p>
        )}
        <FormErrorSummary form={form} />
        {move.failure && (
          <p className="transit-form-error" role="alert">
            {move.failure}
          </p>
        )}
      </form>
    </TransitModal>
  );
}
