export const RETURNS_ES = {
  statusLabel: {
    received: 'Recibida',
    pendingInspection: 'Pendiente de inspección',
    restockCandidate: 'Aprobada para reposición',
    needsRepair: 'Necesita reparación',
    damaged: 'Dañada',
    complete: 'Completada',
    onHold: 'En espera',
  },
  values: {
    resolution: {
      exchange: 'Cambio',
      storeCredit: 'Crédito en tienda',
      refund: 'Reembolso',
    },
    reason: {
      defective: 'Defectuoso',
      wrongItem: 'Artículo equivocado',
      damagedInDelivery: 'Dañado en la entrega',
      notAsDescribed: 'No es como se describió',
      changedMind: 'Cambió de opinión',
      other: 'Otro',
    },
  },
};
