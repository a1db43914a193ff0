/** The texts every domain service's failures share: the kinds, and a record changed since it was read. */
export const SERVICE_ES = {
  serviceErrors: {
    unreachable: 'No se pudo conectar con el servidor. Comprueba tu conexión a internet e inténtalo de nuevo.',
    changed: 'Este registro cambió desde que lo abriste. Vuelve a cargarlo e inténtalo de nuevo.',
    forbidden: 'Tu rol no permite hacer esto.',
    NOT_FOUND: 'Ese registro ya no existe.',
    CONFLICT: 'Eso entra en conflicto con un registro que ya existe.',
    INVALID_TRANSITION: 'Ese cambio no es posible en el estado actual del registro.',
    VALIDATION: 'Algunos valores no se aceptaron. Revísalos e inténtalo de nuevo.',
    UNAVAILABLE: 'El servicio no pudo completar la solicitud. Inténtalo de nuevo.',
  },
};
